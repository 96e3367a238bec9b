/*
 * Holds the route of the tour as data: small functions build steps, and two tables string them
 * together into stops. A step that looks for a text or button is retried until it comes up, while
 * one made by act succeeds at once, so it relies on the steps before it having brought up the
 * right screen. Some steps change the sandbox's world between taps, to reach screens that a
 * veteran would not meet or to make rounds alike. The order of the stops matters, since each
 * begins on the screen where the last one ended.
 */
#include <climits>

#include "drive/tour.h"
#include "game/common/talk_ui.h"
#include "game/home/home_view.h"
#include "sandbox/families/chat.h"
#include "sandbox/families/extra_drops.h"
#include "sandbox/guilds.h"
#include "sandbox/stages.h"

namespace talvero::tour {
namespace {

using sandbox::World;

// ---- steps ----

Step act(std::function<void(Driver&)> action) {
    // Returning true means the action runs once. The empty name is harmless because a step is
    // named just when it times out.
    return {"", [action = std::move(action)](Driver& driver) {
                action(driver);
                return true;
            }};
}

Step button(std::string_view name) {
    // The lambda keeps the view, not a copy, so the name must outlive the step, as the literals in
    // the tables do.
    return {std::string(name), [=](Driver& driver) { return driver.tapButton(name); }};
}

Step text(std::string_view shown) {
    return {std::string(shown), [=](Driver& driver) { return driver.tapText(shown); }};
}

Step at(Point point) {
    return act([=](Driver& driver) { driver.tap(point); });
}

Step pause(Millis duration) {
    return act([=](Driver& driver) { driver.wait(duration); });
}

/// Taps through a talk, if there is one, to the button that follows it.
Step afterTalk(std::string_view name) {
    // The whole talk is tapped away within one attempt. If the button is not up by then, the next
    // frame checks for a talk again.
    return {std::string(name), [=](Driver& driver) {
                while (TalkUI::getInstance().isOpen()) driver.tap({320, 300});
                return driver.tapButton(name);
            }};
}

/// Drags a list until this text is in view, and taps it.
Step scrollTo(std::string_view shown) {
    return {std::string(shown), [=](Driver& driver) {
                // Tried before dragging, so that a text already in view is not moved away.
                // Otherwise the list goes up by 150 pixels, gets a second to stop moving, and the
                // next attempt looks again.
                if (driver.tapText(shown)) return true;
                driver.drag({320, 800}, {320, 650});
                driver.wait(1s);
                return false;
            }};
}

// The values are indices into the home view's mapBtns, so their order must match it.
enum Building { kTower, kSummoning, kActivities, kShop, kLadder, kMail };

Step visit(Building building) {
    return act([=](Driver& driver) {
        // Looked up when the step runs, since the home view's buttons need not exist when the
        // table is built.
        const HomeBuildingRecord& place = HomeView::getInstance().mapBtns->at(building);
        driver.tap({place.posx, place.posy - 40});
    });
}

Step onServer(void (*change)(World&)) {
    // Needs a driver with its own sandbox; with outside servers the pointer is null.
    return act([=](Driver& driver) { change(driver.sandbox()->world()); });
}

Step channelAnswers(ChannelEvent::Status status) {
    // The cast is unchecked: the platform's channel must be a LocalChannel.
    return act([=](Driver&) { static_cast<LocalChannel&>(*platform().channel).loginStatus = status; });
}

Step relaunch(std::string_view latestVersion, bool hasRole) {
    return act([=](Driver& driver) {
        // The sandbox outlives the client, so both values are set first and the new client meets
        // them from its start.
        driver.sandbox()->faults().latestVersion = latestVersion;
        driver.sandbox()->world().hasRole = hasRole;
        driver.relaunch();
    });
}

// ---- what the server does meanwhile ----

/// Six against six, long and always with the same course.
void prepareFight(World& world) {
    // Restarting the generator from the same seed gives each round the same sequence of random
    // numbers.
    world.random = sandbox::Random(1);
    world.player.energy = world.player.maxEnergy();
    world.state<sandbox::ExtraDropState>().percent = 0;
    sandbox::StageFoe& foe = world.state<sandbox::StageState>().stages.front().foes.front();
    // Assigning replaces the followers of an earlier round, so the line-up does not grow. With the
    // foe itself they fill every slot.
    foe.followers.assign(sandbox::kLineUpSlots - 1, foe.monster->image);
    // Taken from the player's present level, so the gap stays the same if the player has risen:
    // level 40 meets a foe of 65.
    foe.level = world.player.level + 25;
    foe.fights = 0;
}

/// Or one round would have a ticker on the screen where another has none.
void hushChat(World& world) {
    world.state<sandbox::ChatState>().nextRemark = INT_MAX;
}

void leaveGuild(World& world) {
    // The player must be in a guild here, since guildOf's result is used unchecked.
    world.state<sandbox::GuildState>().guildOf(world.player.id)->remove(world.player.id);
}

void rejoinGuild(World& world) {
    auto& state = world.state<sandbox::GuildState>();
    // The guild is recognised by having no leader, so this must follow leaveGuild, with the player
    // having led the guild that was left. The result is not compared with end.
    const auto leaderless = std::ranges::find_if(state.guilds, [](const sandbox::Guild& guild) {
        return std::ranges::count(guild.members, sandbox::Post::Leader, &sandbox::GuildMember::post) == 0;
    });
    leaderless->members.push_back({world.player.id, sandbox::Post::Leader});
}

// The tables copy these steps. They are built inside wayIn and round at the first call, not at
// start-up, so these must be initialised before either is called.
const Step kClose = button("30.png"), kBack = button("33.png"), kEnterServer = button("19.png");

}  // namespace

std::span<const Stop> wayIn() {
    // Each relaunch sets up the next screen: version "99.0" leads to the update notice, "1.0"
    // without a role to the creation of one, and "1.0" with a role to the home screen. The
    // cancelled login keeps the client on the login screen long enough to be seen. A stop without
    // steps is a screen that comes up by itself.
    static const Stop stops[] = {
        {"LoadingStartView", {}},
        {"LoginUIView", {channelAnswers(ChannelEvent::Status::Cancelled)}},
        {"SelectServerUIView", {channelAnswers(ChannelEvent::Status::Success), button("登陆")}},
        {"UpdateClientUIView", {relaunch("99.0", true), kEnterServer, button("更新")}},
        {"CreateRoleUIView", {relaunch("1.0", false), kEnterServer}},
        {"HomeView", {onServer(hushChat), relaunch("1.0", true), kEnterServer}},
        {"LoginRewardView", {}},
        {"ExerciseUIView", {at({126, 377}), pause(3s), at({320, 377}), pause(3s), kClose}},
        {"HomeView", {kClose}},
    };
    return stops;
}

std::span<const Stop> round() {
    // The first steps of a stop usually leave the screen before it, and the later ones open its
    // own. Whatever a round changes for its route is put back or set anew: the guild left for
    // sociatyUIView is rejoined, and prepareFight runs before each fight. The last stop is the
    // home screen, where the next round begins. Being static, the table outlives the span
    // returned.
    static const Stop stops[] = {
        {"FightWorldMapView", {onServer(prepareFight), button("51.png")}},
        {"DuplicateView", {text("云溪渡口"), button("确定")}},
        {"FightView", {at({475, 615}), afterTalk("挑战")}},
        {"FightAccountView", {button("27.png"), text("请点击屏幕继续")}},
        {"DuplicateView", {button("44.png")}},
        {"HomeView", {afterTalk("56.png")}},

        {"PackUIView", {button("54.png"), text("古物")}},
        {"SaleUIView", {button("出售")}},
        {"FragmentCompUIView", {kBack, text("碎片"), button("合成")}},
        {"FragmentSelectUIView", {at({140, 420}), button("选择1星材料")}},
        {"PackUIView", {kBack, kBack, text("契兽")}},
        {"AttributeView", {at({100, 410})}},
        {"OldBookUIView", {kBack, text("古物"), at({100, 404}), button("吞噬")}},
        {"HomeView", {kClose}},

        {"TeamView", {button("73.png")}},
        {"QiShouPackView", {at({126, 555}), button("替换")}},
        {"AttributeTip", {at({100, 350})}},
        {"PeiYangView", {button("关闭"), kBack, at({126, 555}), button("培养")}},
        {"PhagocytosisUIView", {kBack, at({126, 555}), button("吞噬")}},
        {"PetUIView", {at({496, 472})}},
        {"ReplaceUIView", {kBack, kBack, at({199, 754})}},
        {"HomeView", {kBack, kClose}},

        {"TaskView", {button("53.png")}},
        {"ChatView", {kClose, button("74.png")}},
        {"OptionsView", {kClose, button("55.png")}},
        {"GongLueView", {button("游戏攻略")}},
        {"PictureView", {kBack, button("图鉴")}},
        {"HomeView", {kClose, kClose}},

        {"FriendUIView", {button("52.png")}},
        {"FindFriendUIView", {button("添加")}},
        {"FriendGiveUIView", {kBack, button("赠送活力")}},
        {"HomeView", {kClose}},

        {"sociatyDetailsUIView", {button("78.png")}},
        {"sociatyTopUIView1", {button("排行榜")}},
        {"shenQingUIView", {kBack, button("申请管理")}},
        {"sociatyTaskUIView", {kBack, button("公会任务")}},
        {"goPetUIView", {button("执行")}},
        {"sociatyUIView", {kClose, onServer(leaveGuild), button("78.png")}},
        {"sociatyTopUIView", {button("加入公会")}},
        {"HomeView", {kClose, onServer(rejoinGuild)}},

        {"TowerUIView", {visit(kTower)}},
        {"TowerTopUIView", {button("排行榜")}},
        {"OtherTeamView", {button("阵容")}},
        {"TowerFightView", {kBack, kBack, button("进入通天塔")}},
        {"BossTowerUIView", {kBack, text("BOSS战"), button("进入")}},
        {"HomeView", {kBack, text("通天塔"), kClose}},

        {"HuanLingView", {visit(kSummoning)}},
        {"QiShouPackView", {text("契兽唤灵"), at({320, 427})}},
        {"HightLadderUIView", {kBack, kClose, visit(kLadder)}},
        {"MailView", {kClose, visit(kMail)}},
        {"WebShopUIView", {kClose, visit(kShop)}},
        {"ChongUIView", {button("12.png")}},
        {"VipUIView", {kBack, button("VIP特权查看")}},
        {"ExerciseUIView", {kClose, visit(kActivities)}},
        {"ExerciseTip", {scrollTo("冲级有礼")}},
        {"LotteryUIView", {kBack, scrollTo("幸运转盘")}},
        {"HomeView", {kClose}},
    };
    return stops;
}

}  // namespace talvero::tour
