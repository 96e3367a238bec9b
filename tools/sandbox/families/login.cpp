/*
 * Takes a client from connecting to the start of the story. A world that has a role logs in at
 * once; otherwise the client is told to create one, and createRole makes it and then logs in by
 * the same call. The story handlers record how far the tutorial has come and answer with a
 * dialogue built by tell. Progress is kept in the player's guideStep, which these handlers only
 * ever raise.
 */
#include <algorithm>

#include "sandbox/session.h"

namespace talvero::sandbox {
namespace {

// The tutorial steps that the opening story reaches.
constexpr int kHeardOpening = 1, kHeardClosing = 3;

// Taking the maximum lets a scene be played again without setting the tutorial back: hearing the
// opening at step 3 leaves it at 3.
void reach(Player& player, int guideStep) {
    player.guideStep = std::max(player.guideStep, guideStep);
}

void connect(Session& session, Reader&) {
    if (session.world.hasRole) return session.logIn();
    session.send(TYPE_REGISTER, ROLE_CREATE);
}

void createRole(Session& session, Reader& in) {
    // Both ids go unused, but they have to be read to bring the reader to the name.
    in.utf();  // user id
    in.utf();  // server id
    const std::string name = in.utf();
    const int career = in.i8();
    const int sex = in.i8();
    // A taken name ends the request before anything is created, so the client can send another.
    if (std::ranges::count(session.world.others, name, &Player::name) > 0)
        return session.dialog({.text = "这个名字已被使用"});
    session.world.createRole(name, career, sex);
    session.logIn();
}

void randomName(Session& session, Reader& in) {
    constexpr const char* kSurnames[] = {"慕容", "上官", "叶", "沈", "陆", "白", "南宫", "顾"};
    constexpr const char* kMen[] = {"长风", "无咎", "星河", "云舟", "惊鸿", "远山"};
    constexpr const char* kWomen[] = {"清荷", "晚晴", "若雪", "灵犀", "听雨", "知夏"};
    Random& random = session.world.random;
    // Drawn in a statement of its own because the operands of `+` have no fixed order, and the
    // same random state should give the same name.
    const std::string surname = random.pick(kSurnames);
    // Both lists of given names have six entries. With different lengths the conditional would
    // turn them into plain pointers and lose their size.
    session.reply(Writer().utf(surname + random.pick(in.i8() == 0 ? kMen : kWomen)));
}

/// The fairy and the player take turns, the fairy first.
void tell(Session& session, std::initializer_list<const char*> lines) {
    const content::Npc& fairy = content::kNpcs.front();
    const TalkPage speakers[] = {{std::string(fairy.name), fairy.image},
                                 {session.player.name, session.player.portrait()}};
    std::vector<TalkPage> pages;
    for (const char* line : lines) {
        // The number of pages so far picks the speaker: 0 gives the fairy, 1 the player, 2 the
        // fairy again. The speaker is copied, so filling in the speech leaves the original blank
        // for the next turn.
        pages.push_back(speakers[pages.size() % 2]);
        pages.back().speech = line;
    }
    session.reply(talkRecord(1, fairy.image, pages));
}

void openingTalk(Session& session, Reader&) {
    reach(session.player, kHeardOpening);
    tell(session, {"你终于醒了！方才你碰到那件古物，沉睡其中的英雄之魂便选中了你。",
                   "英雄之魂？等等，林子里是什么声音……", "是被古物引来的妖兽！别怕，握紧它，英雄们会与你并肩作战。"});
}

void closingTalk(Session& session, Reader&) {
    reach(session.player, kHeardClosing);
    tell(session, {"好险！不过借来的力量已经散去，往后的路要靠你自己了。", "我该怎么做？",
                   "收集古物，与契兽缔约。先回村子吧，我在那里等你。"});
}

}  // namespace

void installLogin(Registry& registry) {
    registry.on(TYPE_LOGIN, USER_CONNECT, connect);
    registry.on(TYPE_LOGIN, STORY_1, openingTalk);
    registry.on(TYPE_LOGIN, STORY_3, closingTalk);
    registry.on(TYPE_LOGIN, STORY_4, [](Session& session, Reader& in) { reach(session.player, in.i8()); });
    registry.on(TYPE_REGISTER, ROLE_CREATE, createRole);
    registry.on(TYPE_REGISTER, ROLE_RANDOM_NAME, randomName);
}

}  // namespace talvero::sandbox
