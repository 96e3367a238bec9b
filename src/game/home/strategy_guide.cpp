#include "game/home/strategy_guide.h"

#include <fmt/format.h>

#include "core/util.h"

namespace talvero {
namespace {

constexpr int kFirstPage = 242;
constexpr const char* kTopics[] = {"基本系统", "契兽",           "古物",          "古籍", "剧情副本",
                                   "活动副本", "通天塔",         "天梯",          "共鸣", "阵型与技能连携",
                                   "吞噬",     "契兽培养和突破", "碎片和契兽唤灵"};

}  // namespace

GongLueElement::GongLueElement(int index, std::string_view title, Action tapped) {
    Scope& bar = group();
    bar.icon("218.png");
    mark_ = bar.icon("220.png").at({10, 10});
    bar.label(title, F7).at({65, 5});

    const std::string pageUrl = iconUrl(fmt::format("{}.jpg", kFirstPage + index));
    loadAll({iconUrl("255.png"), pageUrl},
            [this, &bar, tapped = std::move(tapped)](const std::vector<LoadFile>& files) {
                const Picture& middle = files[0].picture;
                const Picture& page = files[1].picture;
                page_.icon("241.png");
                page_.picture(middle).covering({0, 10, middle.width(), page.height()});
                page_.icon("256.png").at({0, 10 + page.height()});
                page_.picture(page).at({16, 15});
                infoH = 80 + page.height();
                bar.onTap(tapped);
            });
}

void GongLueElement::setOpen(bool open) {
    page_.setVisible(open);
    mark_->load(iconUrl(open ? "219.png" : "220.png"));
}

void GongLueView::build(Scope& ui) {
    ui.panel("攻略");
    ui.innerFrame({24, 280, 590, 660});
    ui.backButton().onTap([] { navigator().back(); });
    ui.closeButton().onTap([] { navigator().back(); });
    scrollController = ui.add<ScrollController>(Rect{33, 295, 573, 630});
    rows_.clear();
    for (int index = 0; index < std::ssize(kTopics); ++index) {
        rows_.emplace_back(
            scrollController->content().add<GongLueElement>(index, kTopics[index], [this, index] { toggle(index); }));
    }
    updataScrollHight();
}

void GongLueView::toggle(std::size_t topic) {
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->setOpen(i == topic && !rows_[i]->isOpen());
    updataScrollHight();
}

void GongLueView::updataScrollHight() {
    double y = 0;
    for (const auto& row : rows_) {
        row->setY(y);
        y += row->getHight();
    }
    scrollController->setScrollContainerH(y);
}

}  // namespace talvero
