#pragma once

#include "engine/scene/Component.h"
#include "uitoolkit/text/TextStyles.h"

namespace helvon {

class Toggle;

// Switches the KeFontColor beside it between two styles.
class ZuToggleText : public Component {
public:
    // Wire the toggle's value change to this.
    void SetTextFont() const;

    Ref<Toggle> mToggle;
    KeFontColorType isOnTrue = KeFontColorType::None;
    KeFontColorType isOnFlase = KeFontColorType::None;
};

}  // namespace helvon
