#include "core/bitmap.h"
#include "game/creatures/devour_parts.h"
#include "support/bare_stage.h"

namespace talvero {
namespace {

using testing::Contains;

class DevourGaugeTest : public BareStage {
protected:
    /// Where each fill of the bar starts and how wide it is.
    static std::vector<std::pair<double, double>> fills(const DevourGauge& gauge) {
        std::vector<std::pair<double, double>> found;
        const auto& bar = dynamic_cast<const DisplayContainer&>(*gauge.children().front());
        for (const DisplayObject* child : bar.children()) {
            if (dynamic_cast<const GBitmap*>(child) && child->visible()) found.emplace_back(child->x(), child->width());
        }
        return found;
    }
};

TEST_F(DevourGaugeTest, APreviewDrawsThePresentExperienceAndThenTheGain) {
    DevourGauge& gauge = ui().add<DevourGauge>(Point{0, 0}, Point{0, 40}, Frames::getRed0(), Frames::getYellow0());
    gauge.preview("20", "10", "40", 300);
    wait();
    // Half of the fill for the twenty held, then a quarter for the ten gained.
    EXPECT_THAT(fills(gauge), Contains(std::pair(3.0, 120.0)));
    EXPECT_THAT(fills(gauge), Contains(std::pair(123.0, 60.0)));

    gauge.preview("30", "30", "40", 300);
    wait();
    EXPECT_THAT(fills(gauge), Contains(std::pair(183.0, 60.0))) << "a gain beyond the level stops at the end";
    EXPECT_THAT(fills(gauge), Contains(std::pair(3.0, 180.0)));
}

}  // namespace
}  // namespace talvero
