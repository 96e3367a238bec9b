#pragma once

#include "core/singleton.h"
#include "net/message_handler.h"
#include "protocol/picture_book.h"
#include "widgets/screen.h"

namespace talvero {

class PictureBookHandler : public MessageHanlder, public Singleton<PictureBookHandler> {
public:
    PictureBookHandler();

    void sendPicView();
};

/// The picture book: every creature that the server lists, sixteen to a page.
class PictureView : public Screen, public Singleton<PictureView> {
public:
    /// Draws the page again from `data`; nothing while the screen is not shown.
    void setInfo();

    PictureBookList data;

private:
    void entered() override;
    void build(Scope& ui) override;
    void turnPage(int step);

    /// Counted from 1, and kept between visits.
    int curPage = 1;
    /// 0 until this visit's list has arrived.
    int maxPage = 0;
    Ref<Scope> page_;
};

}  // namespace talvero
