#pragma once

#include <array>

#include "core/singleton.h"
#include "widgets/input_field.h"
#include "widgets/screen.h"

namespace talvero {

/// The choice of career, sex and name.
class CreateRoleUIView : public Screen, public Singleton<CreateRoleUIView> {
public:
    /// Frees its pictures that lie outside the login folder.
    static void disposeResource();

    /// Dropped when the screen has gone.
    void setRandomName(const std::string& name);
    void update() override;

private:
    enum class Slide { AtRest, Out, In };
    struct SexPanel {
        Ref<GBitmap> portrait, shade;
    };

    void entered() override;
    void build(Scope& ui) override;
    void buildSexPanel(Scope& panel, int sex);
    void chooseCareer(int code);
    void chooseSex(int sex);
    void showPortraits();
    void create();

    int curSelectCareerIndex = 1;
    int curSelectSexIndex = 0;
    Slide roleImgState = Slide::AtRest;
    std::array<SexPanel, 2> panels_;
    std::vector<Ref<Scope>> careerBtns_;
    Ref<GTextField> careerTitle_, careerDesp_;
    Ref<InputField> name_;
};

}  // namespace talvero
