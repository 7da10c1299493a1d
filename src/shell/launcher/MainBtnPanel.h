#pragma once

#include "engine/scene/Component.h"

namespace helvon {

// The launcher's account and language buttons.
class MainBtnPanel : public Component {
public:
    void Show();
    void UpdateBtnName();
    void SetAcctBtnActive(bool active);
    void SetLanguageBtnActive(bool active);

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> mAccountBtn;
    Ref<SceneObject> mLanguageBtn;
};

}  // namespace helvon
