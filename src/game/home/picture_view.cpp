/*
 * Fetches the list of creatures and shows it page by page in a grid. Each visit asks for the list
 * again; the reply is stored in the view, which then draws the current page. Turning a page draws
 * from the stored list without a new request.
 */
#include "game/home/picture_view.h"

#include <fmt/format.h>

#include "core/frames.h"
#include "core/load_manager.h"
#include "game/common/routes.h"
#include "protocol/command_config.h"

namespace talvero {
namespace {

constexpr int kColumns = 4, kPerPage = 16, kPitch = 140;

/// A cell. It frees its picture when it goes, so that a long book only ever holds one page of them.
class PictureElement : public Fluent<PictureElement, Scope> {
public:
    explicit PictureElement(const PictureBookRecord& record) : url_(creature(record.imageID, record.quality).res_url) {
        // An entry that is not to be shown gets a mask over its picture, but it still takes taps.
        if (!record.show) picture(Frames::getMaskData()).sized(ItemIcon::kSize);
        onTap([code = record.code] { showPetOfCode(code); });
    }
    ~PictureElement() override {
        // The loader may already be gone when a cell is destroyed, so it is looked up without
        // assuming that it exists.
        if (LoadManager* loader = LoadManager::existing()) loader->disposeByUrl(url_);
    }

private:
    std::string url_;
};

}  // namespace

PictureBookHandler::PictureBookHandler() : MessageHanlder(CommandConfig::TYPE_PET) {
    onReply<PictureBookList>(CommandConfig::PET_PIC_VIEW, [](PictureBookList list) {
        PictureView& view = PictureView::getInstance();
        view.data = std::move(list);
        // The list is stored first, so that it is kept even when the screen is not built and this
        // call does nothing.
        view.setInfo();
    });
}

void PictureBookHandler::sendPicView() {
    sendMessage(request(CommandConfig::PET_PIC_VIEW));
}

void PictureView::entered() {
    // With no pages, `turnPage` refuses both directions until the reply sets the count. The page
    // number is left alone, so the player returns to the same page.
    maxPage = 0;
    PictureBookHandler::getInstance().sendPicView();
}

void PictureView::build(Scope& ui) {
    ui.panel("图鉴");
    ui.innerFrame({24, 333, 590, 562});
    ui.backButton().onTap([] { navigator().back(); });
    ui.closeButton().onTap([] { navigator().back(); });
    ui.tabs("18.png", F8, "契兽", 0, [](int) {}).at({48, 278});
    ui.button("上一页").at({70, 898}).onTap([this] { turnPage(-1); });
    ui.button("下一页").at({452, 898}).onTap([this] { turnPage(1); });
    page_ = ui.group();
}

void PictureView::turnPage(int step) {
    if (curPage + step < 1 || curPage + step > maxPage) return;
    curPage += step;
    setInfo();
}

void PictureView::setInfo() {
    if (!isBuilt()) return;
    const int count = static_cast<int>(data.qiShou.size());
    // Rounds up, so a part-filled page counts: 33 records give 48 / 16 = 3 pages.
    maxPage = (count + kPerPage - 1) / kPerPage;
    // The list may have shrunk since the last visit. The upper bound is at least 1, because
    // `std::clamp` needs its bounds in order; an empty list therefore shows page 1 of 0.
    curPage = std::clamp(curPage, 1, std::max(maxPage, 1));

    page_->clear();
    page_->label(fmt::format("{} / {}", curPage, maxPage), F7).centredAt({320, 925});
    const int first = (curPage - 1) * kPerPage;
    // The last page may be short: with 33 records page 3 starts at 32 and draws one cell.
    for (int cell = 0; cell < std::min(kPerPage, count - first); ++cell) {
        page_->add<PictureElement>(data.qiShou[first + cell])
            .at({56 + kPitch * (cell % kColumns), 351 + kPitch * (cell / kColumns)});
    }
}

}  // namespace talvero
