#pragma once

#include <functional>
#include <string>

// The doors through which a feature reaches one that it may not include. They are defined in app/routes/.

namespace talvero {

class BaseView;

/// Tells the channel, and ends the application.
void exitApp();

// ---- login ----

void initChannel();
void exitChannel();
void openLogin();
/// Frees the pictures of the whole login road, which is not walked again.
void disposeLoginResources();

// ---- home ----

BaseView& homeView();
/// Shows the home screen, asking for its data first when none have arrived yet.
void goHome();
void requestEnergyRefill();
void openTasks(BaseView* wayBack);
void openOptions(BaseView* wayBack);

// ---- battle ----

struct BattleRecord;
struct LevelUpRecord;

/// Plays the fight of the opening story; its result screen goes on with the closing talk.
void playStoryFight(BattleRecord record);
/// Keeps a level-up until a stage room or a tower floor next opens and shows it.
void noteLevelUp(const LevelUpRecord& record);

// ---- world ----

/// Shows the world map, asking for its maps first when none have arrived yet.
void openWorldMap();
/// A new day: no stage NPC has been fought yet.
void resetStageFightCounts();
/// The stage rooms, as a way back.
BaseView& stageRoomsView();
/// Leads from the result of a stage fight back into the room, by way of the NPC's talk after a victory.
void continueAfterStageFight(int npcID, bool isSuccess);

// ---- pack ----

/// Asks for the whole inventory, whose reply refills the `PackStore`.
void requestPack();
void openPack(BaseView* wayBack);
/// Asks for the creature of a template code; the reply shows it, with the current screen as the way back.
void showPetOfCode(int code);

// ---- summon ----

/// The summon screen, on the tab that it showed last.
void openSummon(BaseView* wayBack);
void openResonanceSummon(BaseView* wayBack);

// ---- creatures ----

struct PetRecord;

// Creatures and items are named by their `gameID`; 0 lets the player choose.
void openTeam(BaseView* wayBack);
/// The attribute screen with its actions. A record whose `gameID` is 0 is a creature that the player does not own.
void openAttributeView(const PetRecord& pet, BaseView* wayBack);
/// The read-only attributes that a picker shows.
void openAttributeTip(const PetRecord& pet, BaseView* wayBack);
/// `usedItemCode` is the prop whose use leads here; a devour pill is preselected.
void openPetDevour(int devourerID, BaseView* wayBack, int usedItemCode = 0);
/// `mainType` is `GameConfig::TYPE_ANTIQUE` or `GameConfig::TYPE_BOOK`.
void openItemDevour(int mainType, int devourerID, BaseView* wayBack);
void openCultivation(int petID, BaseView* wayBack);
/// Cultivation of the creature of the last visit.
void resumeCultivation(BaseView* wayBack);
/// Asks for another player's line-up; the reply shows it, with the current screen as the way back.
void showOpponentLineUp(const std::string& playerID);

// ---- tutorial ----

bool isTutorialRunning();
/// Role creation and the opening story already count as the tutorial.
void noteTutorialRunning();
/// Starts the story or the phase that the player record's `guideStep` calls for, if any.
void resumeTutorial(int guideStep);
/// The first phase, which follows the opening story.
void beginTutorialPhases();
/// Called just before the summon screen opens from the home screen or an activity: a step that is showing moves on to
/// the summon button.
void guideToSummonButton();

// ---- tower ----

enum TowerTab { MAIN_TYPE_TOWER, MAIN_TYPE_BOSS, MAIN_TYPE_EXCHANGE };

/// Shows the tower's hub, asking for its records first when none have arrived yet.
void openTower(BaseView* wayBack, TowerTab tab = MAIN_TYPE_TOWER);
/// The hub, as a way back.
BaseView& towerHubView();
/// Leads from the result of a floor fight back to the floor, or to the hub after a defeat that raised no boss.
void continueAfterTowerFight(bool isSuccess);
/// Leads from the result of a boss fight back to its event.
void continueAfterBossFight();

// ---- arena ----

/// Asks for the ladder; the reply shows it, with the home screen as the way back.
void openLadder();
/// A new day's attempts.
void resetLadderAttempts(int maxFightCounts, int curFightCounts);

// ---- social ----

/// Asks for the friends; the reply shows them, with the current screen as the way back.
void openFriends();
void inviteFriend(const std::string& playerID);
/// Asks for the mailbox and shows its system tab.
void openMail(BaseView* wayBack);
/// The compose dialog for a message to this player. It closes by itself when the current screen does.
void leaveMessage(const std::string& playerName, std::function<void()> onClosed = {});
/// The home screen's new-mail badge.
void showNewMailBadge();
void hideNewMailBadge();
void openChat(BaseView* wayBack);
void openGuildChat(BaseView* wayBack);
/// Starts or stops the chat ticker after the player has flipped the chat switch.
void updateChatTicker();

// ---- guild ----

/// Asks for the player's guild. The answer opens it, or the screen to found or join one.
void openGuild();

// ---- shop ----

/// The shop and the recharge screen both take the current screen as their way back.
void openShop();
void openRecharge();
/// Asks for the energy offer, whose reply opens its dialog over the current screen.
void offerEnergy();

// ---- activities ----

/// Called whenever the home screen opens: once a run, and never in the tutorial, it brings up the login reward and
/// the activity list.
void greetAtHome();
// Requests whose replies open the screen.
void openActivities();
void openLuckyWheel();
/// Refreshes the VIP level and the privileges; opens nothing.
void requestVipLevels();
/// Shows every extra drop, also those that were held back for the end of the fight.
void showExtraDrops();
void clearExtraDrops();

}  // namespace talvero
