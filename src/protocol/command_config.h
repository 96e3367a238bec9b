/*
 * Holds the numbers that tell messages apart, on two levels: a `TYPE_` pair names a family, one
 * value for the request and one for its reply, and the groups below number the sub-commands.
 * Sub-command numbers are reused from group to group, so a value such as 1 says nothing without
 * its family. They are plain ints, and the compiler will not notice one that is used with the
 * wrong family. Being constexpr at namespace scope they have internal linkage, so many sources can
 * include this header without duplicate definitions.
 */
#pragma once

/// Every number of the game protocol. A reply carries its request's type with the top bit set.
namespace talvero::CommandConfig {

// The reply is the request plus 0x8000, held as a positive int: 0x8001 is 32769. A type read as a
// signed 16-bit number would come out as -32767 and match none of the replies.
constexpr int TYPE_REGISTER = 1, TYPE_REGISTEROUT = 0x8001;
// `TYPE_LOGOUT` is the reply to `TYPE_LOGIN`, as the ending OUT marks the reply in each of these
// pairs. It is not a request to log out.
constexpr int TYPE_LOGIN = 2, TYPE_LOGOUT = 0x8002;
constexpr int TYPE_PLAYER = 3, TYPE_PLAYEROUT = 0x8003;
constexpr int TYPE_PACK = 4, TYPE_PACKOUT = 0x8004;
constexpr int TYPE_PET = 5, TYPE_PETOUT = 0x8005;
constexpr int TYPE_TOP = 6, TYPE_TOPOUT = 0x8006;
constexpr int TYPE_HUANLING = 7, TYPE_HUANLINGOUT = 0x8007;
constexpr int TYPE_ACHIEVE = 8, TYPE_ACHIEVEOUT = 0x8008;
constexpr int TYPE_REFINE = 9, TYPE_REFINEOUT = 0x8009;
// Requests are written in decimal and replies in hexadecimal, so 10 pairs with 0x800A here, and 17
// pairs with 0x8011 further down.
constexpr int TYPE_ACTION = 10, TYPE_ACTIONOUT = 0x800A;
constexpr int TYPE_CHAT = 11, TYPE_CHATOUT = 0x800B;
// 13 is also the value of `TYPE_DEBUG_TEXT`. The two do not clash, because 13 is a request here
// and a reply there, while the reply of this family is 0x800D. Code that handles both directions
// must know which one it has before it compares.
constexpr int TYPE_PVP = 13, TYPE_PVPOUT = 0x800D;
constexpr int TYPE_VALUEADD = 14, TYPE_VALUEADDOUT = 0x800E;
constexpr int TYPE_MAIL = 15, TYPE_MAILOUT = 0x800F;
constexpr int TYPE_TOWER = 16, TYPE_TOWEROUT = 0x8010;
constexpr int TYPE_FRIEND = 17, TYPE_FRIENDOUT = 0x8011;
constexpr int TYPE_CLAN = 25, TYPE_CLANOUT = 0x8019;

/// The one reply type that is no family: its body is a single text for the debug print.
constexpr int TYPE_DEBUG_TEXT = 13;

// Role creation
constexpr int ROLE_CREATE = 1;
constexpr int ROLE_RANDOM_NAME = 2;

// Login and story
constexpr int USER_CONNECT = 1;
constexpr int STORY_1 = 2;
constexpr int STORY_2 = 3;
constexpr int STORY_3 = 4;
constexpr int STORY_4 = 5;
constexpr int GO_BACK = 6;

// Player, home and stages
constexpr int GO_HOME = 1;
constexpr int WORLD_MAP_VIEW = 2;
constexpr int MAP_NPC_VIEW = 3;
constexpr int MAP_NPC_ENTER_TALKSTART = 4;
// 5 has no name in this group, nor has 12 further down. The values travel on the wire, so closing
// such a gap by renumbering would make the two ends disagree.
constexpr int MAP_NPC_ENTER_FIGHT = 6;
constexpr int MAP_NPC_ENTER_TALKEND = 7;
constexpr int ENERGY_RELIVE = 8;
constexpr int GET_WORLDMAP_AWARD_3STAR = 9;
constexpr int UPDATE_NPC_CANSEE = 10;
constexpr int UPDATE_MAP_CANOPEN = 11;
constexpr int UPDATE_ACTIVE_MAP_VIEW = 13;
constexpr int UPDATE_SOME_OF_DAY = 14;
constexpr int UPDATE_LIFEXP_LEVELUP = 15;

// Pack
constexpr int CMD_PACKAGE_VIEW = 1;
constexpr int CMD_SELL_ITEM = 2;
constexpr int CMD_PACKAGE_UPDATE = 3;
// Numbered with the pack commands in spite of its prefix. Among the creature commands 4 is
// `PET_TO_FIGHT`, so sent with the wrong family it would ask for something else.
constexpr int PET_PACKAGE_UPDATE = 4;
constexpr int CMD_ITEM_CALL = 5;
constexpr int CMD_ITEM_QIAN = 6;
constexpr int CMD_ITEM_LOCK = 7;
constexpr int CMD_ITEM_UPDATEBINADNAME = 8;
constexpr int CMD_UPDATE_PET_EXP = 9;
constexpr int CMD_PET_INFO = 10;
constexpr int CMD_OPEN_BOX_AWARD_INFO = 11;
constexpr int CMD_PACKAGE_USE = 12;
constexpr int CMD_MUCH_AWARD_INFO = 13;

// Creatures
constexpr int PET_EQUIP = 1;
constexpr int PET_UNLOAD = 2;
constexpr int PET_UNLOCK = 3;
constexpr int PET_TO_FIGHT = 4;
constexpr int PET_UNLOAD_FIGHT = 5;
constexpr int PET_MOVE_FIGHT = 6;
constexpr int PET_TEAM_CHANGE = 7;
constexpr int PET_TEAM_UPDATE = 8;
constexpr int PET_PIC_VIEW = 9;

// Server dialogs
constexpr int REMOVE_WAIT_PANEL = 1;
constexpr int CMD_UISYSTEM = 2;
constexpr int CMD_UISYSTEM_TWO_PARA = 3;
constexpr int CMD_UISYSTEM_ONE_LONG = 4;

// Summoning and lucky wheel
constexpr int C_FREE_LOW_TRAVEL = 1;
constexpr int C_VCOIN_LOW_TRAVEL = 2;
constexpr int C_FREE_HIGH_TRAVEL = 3;
constexpr int C_VCOIN_HIGH_TRAVEL = 4;
constexpr int C_FREE_CALL = 5;
constexpr int C_STONE_CALL = 6;
// A sub-command of this group, not a family, although it begins with `TYPE_`. Its value equals
// `TYPE_HUANLING`, so a mix-up of the two would compile and compare equal.
constexpr int TYPE_TRAVEL = 7;
constexpr int C_VIEW_BREAK_CARD_INFO = 8;
constexpr int C_VIEW_PET_INFO = 9;
constexpr int C_VIEW_CALL = 10;
constexpr int C_CHOOSE_CALL = 11;
constexpr int C_VIEW_WHELL = 12;
constexpr int C_CHOOSE_WHELL = 13;
constexpr int C_VCOIN_THIRD_TRAVEL = 15;
constexpr int C_GET_FREE_PET = 16;
constexpr int C_All_STONE_CALL = 17;

// Tasks and game settings
constexpr int C_VIEW_TASK = 1;
constexpr int C_GET_TASK_AWARD = 2;
constexpr int C_GET_EVERY_TASK_AWARD = 3;
constexpr int C_UPDATE_TOP = 4;
constexpr int C_UPDATE_TASK_NUM = 5;
// Settings and tasks share one range of numbers, so a new task command must keep clear of 11 and
// 12 as well as of 1 to 5.
constexpr int CMD_VIEW_GAMESET = 11;
constexpr int CMD_SET_GAMESET = 12;

// Refine
constexpr int CMD_VIEW_PET_EAT = 1;
constexpr int CMD_VIEW_ANTIQUE_EAT = 2;
constexpr int CMD_VIEW_BOOK_EAT = 3;
constexpr int CMD_EAT_PET = 4;
constexpr int CMD_EAT_ANTIQUE = 5;
constexpr int CMD_EAT_BOOK = 6;
constexpr int CMD_VIEW_PET_FOSTER = 7;
constexpr int CMD_PET_YIN_FOSTER = 8;
constexpr int CMD_PET_VCOIN_FOSTER = 9;
constexpr int CMD_PET_FOSTER_SAVE = 10;
constexpr int CMD_PET_FOSTER_CANCEL = 11;
constexpr int CHIP_CHANGE = 12;

// Action
constexpr int C_ACTION_EXTR_ITEM_INFO = 2;
constexpr int CMD_ACTION_VIEW_VIP = 3;
constexpr int CMD_ACTION_VIEW_VIP_UPDATE = 4;
constexpr int CMD_ACTION_VIEW_LOGIN_AWARD = 5;
constexpr int CMD_ACTION_CHOOSE_LOGIN_AWARD = 6;
constexpr int CMD_ACTION_GET_CODE = 7;
constexpr int CMD_ACTION_VIEW_LEFT_AWARD = 8;
constexpr int CMD_ACTION_CHECK_LOGIN_AWARD = 9;
constexpr int CMD_ACTION_VIEW_MESSAGE = 10;
constexpr int CMD_ACTION_VIEW_CONTENT = 11;
constexpr int CMD_ACTION_GET_AWARD = 12;
constexpr int CMD_ACTION_CONSUME_VIEW_CONTENT = 13;
constexpr int CMD_ACTION_CONSUME_GET_AWARD = 14;
constexpr int CMD_ACTION_VIEW_REGIST_AWARD = 15;
constexpr int CMD_ACTION_CHOOSE_REGIST_AWARD = 16;

// Chat
constexpr int CMD_VIEW_CHAT = 1;
constexpr int CMD_CHAT = 2;
// The numbers leap from 2 to 18 and then to 20, so a new chat command cannot take its value by
// counting the lines.
constexpr int CMD_ANOUNCEMENT = 18;
constexpr int CMD_CENTERINFO = 20;

// Arena ladder
constexpr int PVP_VIEW = 1;
constexpr int PVP_PLAYERINFO = 2;
constexpr int PVP_FIGHT = 3;
constexpr int PVP_UPDATE_VALUE = 4;
constexpr int PVP_UPDATE_AWARD = 5;
constexpr int PVP_AWARD_CHANGE = 6;
constexpr int PVP_COUNTITEM_USE = 7;
constexpr int PVP_COUNTITEM_USE_TOP = 8;

// Value-add
constexpr int CMD_SHOP_LIST = 1;
constexpr int CMD_SHOP_BUY = 2;
constexpr int CMD_GIFT_LIST = 3;
constexpr int CMD_GIFT_BUY = 4;
constexpr int CMD_BUY_ENERGY = 5;
constexpr int CMD_BUY_ENERGY_TOP = 6;
constexpr int CMD_VCOIN_TOP = 7;
constexpr int CMD_VIEW_CHARGE = 8;
constexpr int CMD_CHARGE_TOP = 10;

// Mail
constexpr int CMD_MAILLIST = 1;
constexpr int CMD_MAIL_DELE = 2;
constexpr int CMD_MAILLIST_UPDATE = 3;
constexpr int CMD_SENDMAIL = 4;
constexpr int CMD_GET_ALL = 5;
constexpr int S_MAIL_NEW_MAIL = 6;
constexpr int CMD_MAIL_VIEW = 7;

// Tower
constexpr int TOWER_VIEW = 1;
constexpr int TOWER_ENTRY = 2;
constexpr int TOWER_FIGHT = 3;
constexpr int TOWER_BOSS_FIGHT_VIEW = 4;
constexpr int TOWER_BOSS_FIGHT = 5;
constexpr int TOWER_ITEM_CHANGE = 6;
constexpr int TOWER_RANK_LIST_VIEW = 7;
constexpr int TOWER_BOSS_VIEW = 8;
constexpr int TOWER_BOSS_CD = 9;
constexpr int TOWER_CHANGE_UPDATE = 10;
constexpr int TOWER_AUTO_FIGHT = 11;
constexpr int TOWER_BASEINFO_UPDAT = 16;

// Friends and enemies
constexpr int FRIEND_VIEW = 1;
constexpr int FRIEND_SEARCH_VIEW = 2;
constexpr int FRIEND_SEND = 3;
constexpr int FRIEND_SEND_ACCEPT = 4;
constexpr int FRIEND_DEL = 5;
constexpr int FRIEND_SEND_ENERGY = 6;
constexpr int FRIEND_ACCEPT_ENERGY = 7;
constexpr int FRIEND_VIEW_UPDATE = 8;
constexpr int ENEMY_DEL = 9;

// Guild
constexpr int C_CLAN_UI_CREATE = 1;
constexpr int C_CLAN_CREATE = 2;
constexpr int C_CLAN_VIEW = 3;
constexpr int C_CLAN_VIEW_CLANERS = 4;
constexpr int C_CLAN_VIEW_INFO = 5;
constexpr int C_CLAN_CHANGE_INFO = 6;
constexpr int C_CLAN_MAIN_UI = 7;
constexpr int C_CLAN_DISBAND = 8;
constexpr int C_CLAN_DISBAND_OK = 9;
constexpr int C_CLAN_DISMISE = 10;
constexpr int C_CLAN_DISMISE_OK = 11;
constexpr int C_CLAN_CHANGE_DESC = 12;
// The prefixes `C_FACTION_` and `C_CLAN_` share one unbroken run from 1 to 31:
// `C_CLAN_VIEW_APPLYER` takes 16 between two `C_FACTION_` entries. A new command of either prefix
// must avoid the values of both, which makes 32 the next one free.
constexpr int C_FACTION_UI_APPLY_LIST = 13;
constexpr int C_FACTION_UI_CANCEL = 14;
constexpr int C_FACTION_UI_APPLY = 15;
constexpr int C_CLAN_VIEW_APPLYER = 16;
constexpr int C_FACTION_APPLY_ACCEPT_JOIN = 17;
constexpr int C_FACTION_APPLY_REFUSE_JOIN = 18;
constexpr int C_FACTION_MORE_APPLY_ACCEPT_JOIN = 19;
constexpr int C_FACTION_MORE_APPLY_REFUSE_JOIN = 20;
constexpr int C_CLAN_APPLY_KICK = 21;
constexpr int C_CLAN_KICK = 22;
constexpr int C_CLAN_APPLY_QUIT = 23;
constexpr int C_CLAN_QUIT = 24;
constexpr int C_CLAN_SET_POSITION = 25;
constexpr int C_CLAN_VIEW_CLANPOINT = 26;
constexpr int C_CLAN_DONATE = 27;
constexpr int C_CLAN_POINT_LIST = 28;
constexpr int C_CLAN_POINT_BUY = 29;
constexpr int C_CLAN_TASK_LIST = 30;
constexpr int C_CLAN_TASK_FINISH = 31;

}  // namespace talvero::CommandConfig
