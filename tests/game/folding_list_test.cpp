/*
 * Checks that a folding list ignores a tap on a row whose page has no height yet, and swaps the
 * open row once it has one.
 */
#include "game/home/folding_list.h"

#include "support/bare_stage.h"

namespace talvero {
namespace {

class Topic : public FoldingRow {
public:
    explicit Topic(std::string_view title) : FoldingRow(title) {}
    void arrive(double height) { infoH = height; }
};

class FoldingRows : public BareStage {};

TEST_F(FoldingRows, ARowWithoutItsPageOpensNothingAndClosesNothing) {
    FoldingList& list = ui().add<FoldingList>(Rect{0, 0, 573, 630}, FoldingList::Opens::OneAtATime);
    Topic& ready = list.addRow<Topic>("契兽");
    Topic& loading = list.addRow<Topic>("古物");
    list.updataScrollHight();
    ready.arrive(300);
    wait();

    tap({100, 20});
    ASSERT_TRUE(ready.isOpen());
    tap({100, loading.y() + 20});
    EXPECT_TRUE(ready.isOpen()) << "the open row stays open";
    EXPECT_FALSE(loading.isOpen());
    // The height given to arrive() includes the header: an open row of 300 puts the next at 300,
    // not 364, and a closed one takes 64.
    EXPECT_EQ(loading.y(), 300);

    loading.arrive(200);
    tap({100, loading.y() + 20});
    EXPECT_FALSE(ready.isOpen());
    EXPECT_TRUE(loading.isOpen());
    EXPECT_EQ(loading.y(), 64);
}

}  // namespace
}  // namespace talvero
