/*
 * Checks how the store of creatures and items orders its lists, treats repeated ids and announces
 * changes, without a screen or a server.
 */
#include "game/common/pack_store.h"

#include <gmock/gmock.h>

namespace talvero {
namespace {

using namespace GameConfig;
using testing::ElementsAre;

ItemRecord antique(int gameID, int quality, std::string wearer = "") {
    return {.gameID = gameID, .mainType = TYPE_ANTIQUE, .code = gameID, .quality = quality, .equiperTitle = wearer};
}

TEST(PackStore, AFullReadReplacesAndSortsBothLists) {
    PackStore store;
    store.addItem(antique(9, 7));
    store.replace(
        {.pets = {{.gameID = 1, .quality = 3},
                  {.gameID = 2, .quality = 2, .isInTeam = 0},
                  {.gameID = 3, .quality = 7},
                  {.gameID = 4, .quality = 4, .isInTeam = 5}},
         .items = {antique(1, 2), antique(2, 5, "甲"), antique(3, 6), antique(4, 3, "乙"), antique(5, 4, "丙")}});
    // Creatures 4 and 2 are in the team and precede 3 despite its quality of 7. Worn antiques also
    // come first, by rising quality 3, 4, 5, and the unworn follow by falling quality 6, 2.
    EXPECT_THAT(store.petIDs(), ElementsAre(4, 2, 3, 1));
    EXPECT_THAT(store.itemIDs(TYPE_ANTIQUE), ElementsAre(4, 5, 2, 3, 1));
}

TEST(PackStore, AnAntiqueSwapsWithTheFirstAntique) {
    PackStore store;
    store.addItem({.gameID = 8, .mainType = TYPE_BOOK, .code = 8});
    for (const int gameID : {1, 2, 3}) store.addItem(antique(gameID, 1));
    // Three calls that must change nothing: 1 is already first, 8 is a book, and 77 is not in the
    // store.
    for (const int code : {1, 8, 77}) store.sortAncientTop(code);
    EXPECT_THAT(store.itemIDs(TYPE_ANTIQUE), ElementsAre(1, 2, 3));
    store.sortAncientTop(3);
    // A swap, not a rotation, which would give 3, 1, 2. The book keeps the front of the whole
    // list.
    EXPECT_THAT(store.itemIDs(TYPE_ANTIQUE), ElementsAre(3, 2, 1));
    EXPECT_EQ(store.items().front().gameID, 8);
}

TEST(PackStore, ARepeatedAdditionMakesNoTwin) {
    PackStore store;
    for (const int gameID : {1, 2, 1}) {
        store.addItem(antique(gameID, 1));
        store.addPet({.gameID = gameID});
    }
    // The second 1 replaces the first and goes to the end, hence 2 before 1.
    EXPECT_THAT(store.itemIDs(TYPE_ANTIQUE), ElementsAre(2, 1));
    EXPECT_THAT(store.petIDs(), ElementsAre(2, 1));
}

TEST(PackStore, OnlyRealChangesAreAnnounced) {
    PackStore store;
    std::vector<int> announced;
    const Connection listening = store.changed.connect([&](int mainType) { announced.push_back(mainType); });
    store.addItem(antique(1, 1));
    store.addPet({.gameID = 2});
    // This call and the next two use an id that exists only in the other list, so they must stay
    // silent.
    store.editItem(2, [](ItemRecord&) { ADD_FAILURE() << "a creature's id names no item"; });
    store.removePet(1);
    store.removeItem(2);
    store.removeItem(1);
    EXPECT_THAT(announced, ElementsAre(TYPE_ANTIQUE, TYPE_PET, TYPE_ANTIQUE));
}

}  // namespace
}  // namespace talvero
