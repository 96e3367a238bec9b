#pragma once

#include "core/navigation.h"
#include "widgets/scope.h"

namespace talvero {

/// A full screen, built afresh from its records on every entry. Everything that `build` makes ends with the screen.
class Screen : public BaseView {
public:
    void init(BaseView* wayBack) final;
    void dispose() final;

    bool isBuilt() const { return container_ != nullptr; }
    /// Draws the screen again from its records; nothing while it is not shown.
    void rebuild();

protected:
    /// The screen has become current and is about to be built: the place for requests. `rebuild` does not call it.
    virtual void entered() {}
    virtual void build(Scope& ui) = 0;
    /// The screen has gone: the place to reset what must not last until the next visit.
    virtual void left() {}

    /// Only while it is built.
    Scope& container() { return *container_; }

private:
    Pooled<Scope> container_;
};

/// A window over the dimming mask. It is independent of the current screen.
class Popup {
public:
    virtual ~Popup() = default;

    /// Opening one that is already open replaces what it shows.
    void open();
    void close();
    bool isOpen() const { return container_ != nullptr; }
    /// Draws it again where it lies; nothing while it is closed.
    void rebuild();

protected:
    enum class Backdrop { Dimmed, None };
    explicit Popup(SceneLayer layer = LAYER_TOP, Backdrop backdrop = Backdrop::Dimmed)
        : layer_(layer), backdrop_(backdrop) {}

    virtual void build(Scope& ui) = 0;
    /// After `close`.
    virtual void closed() {}

    /// Only while it is open.
    Scope& container() { return *container_; }

private:
    SceneLayer layer_;
    Backdrop backdrop_;
    Pooled<Scope> container_;
    Connection mask_;
};

}  // namespace talvero
