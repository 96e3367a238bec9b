#pragma once

#include "game/pack/halo_panel.h"
#include "protocol/pack.h"
#include "widgets/screen.h"

namespace talvero {

/// The creature that has been summoned from its fragments.
class TuPoResult : public Popup, public Singleton<TuPoResult> {
public:
    /// Ignored while it is open.
    void initPanel(const PetRecord& pet);

private:
    void build(Scope& ui) override;

    HaloPrize prize_;
};

/// The fragment that six others have been composed into.
class ObtainPetResult : public Popup, public Singleton<ObtainPetResult> {
public:
    /// Ignored while it is open.
    void init(const FragmentComposeResultRecord& result);

private:
    void build(Scope& ui) override;

    HaloPrize prize_;
};

}  // namespace talvero
