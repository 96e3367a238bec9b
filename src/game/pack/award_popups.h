#pragma once

#include <deque>

#include "protocol/award.h"
#include "widgets/screen.h"

namespace talvero {

/// A pop-up for awards: one that arrives while another is shown waits for its turn.
template <class Record>
class AwardPopup : public Popup {
public:
    void show(Record record) {
        queue_.push_back(std::move(record));
        if (!isOpen()) open();
    }

protected:
    const Record& shown() const { return queue_.front(); }

private:
    void closed() final {
        queue_.pop_front();
        if (!queue_.empty()) open();
    }

    std::deque<Record> queue_;
};

/// What an opened box held.
class OpenBox : public AwardPopup<SingleAwardRecord>, public Singleton<OpenBox> {
    void build(Scope& ui) override;
};

/// The list of several awards.
class ShowsTip : public AwardPopup<AwardListRecord>, public Singleton<ShowsTip> {
public:
    bool guideCloseBtn() { return guideTap(okBtn_.get()); }

private:
    void build(Scope& ui) override;

    Ref<GSimpleButton> okBtn_;
};

/// One row of an award list.
class ShowsData : public Fluent<ShowsData, Scope> {
public:
    explicit ShowsData(const AwardEntryRecord& entry);
};

}  // namespace talvero
