#pragma once

#include "widgets/screen.h"

namespace talvero {

/// A picture that slides in from the right, rests for a second and slides out to the left. While one is shown, a call
/// to show it again is ignored, callback and all.
class SlidingBanner : public Popup {
public:
    /// `callback` may be empty.
    void init(Action callback, const std::string& url, bool isShock = false);

protected:
    struct Showing {
        Action callback;
        /// Loaded from `url` unless given.
        Picture picture;
        std::string url;
        bool isShock = false;
        /// Pixels a step on the way out.
        double disSpeed = 300;
        /// It stays beyond its rest, until it is released.
        bool held = false;
    };

    /// It comes to rest `restShift` to the right of the middle.
    SlidingBanner(Backdrop backdrop, double restShift) : Popup(LAYER_TOP, backdrop), restShift_(restShift) {}

    void show(Showing showing);
    void release();

private:
    void build(Scope& ui) override;
    void closed() override;
    void slideIn(const Picture& picture);
    void rest();
    void slideOut();

    double restShift_;
    Showing showing_;
    bool rested_ = false;
    Ref<GBitmap> bitmapboard;
    Connection motion_;
};

/// Opens a fight, over the dimmed screen.
class FightStartUI : public SlidingBanner, public Singleton<FightStartUI> {
public:
    FightStartUI() : SlidingBanner(Backdrop::Dimmed, 10) {}

    /// It waits for `toDisppear`.
    void initWithData(Action callback, const Picture& picture) {
        show({.callback = std::move(callback), .picture = picture, .disSpeed = 200, .held = true});
    }
    void toDisppear() { release(); }
};

/// Announces a boss, or a result in the arena.
class FightBossUI : public SlidingBanner, public Singleton<FightBossUI> {
public:
    FightBossUI() : SlidingBanner(Backdrop::None, 0) {}
};

/// The splash of a victory or a defeat, which waits for a tap.
class FightSuccsessfullUI : public Popup, public Singleton<FightSuccsessfullUI> {
public:
    void init(bool victory, Action callback);

private:
    void build(Scope& ui) override;
    void place(Scope& ui, const std::string& light, const std::string& stripe, const std::string& title);
    void dismiss();

    bool isSuccesssfull = false;
    Action backFunction;
};

}  // namespace talvero
