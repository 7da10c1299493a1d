#pragma once

// A line of text that shows for a moment over a scene of the puzzle, one at a time. The scenes' text tips are thin
// types over it, each registering with its scene's screens.

#include <string>

#include "engine/scene/Component.h"
#include "games/brisko/records/TConst.h"

namespace helvon {
class Text;
}

namespace helvon::brisko {

class TipLine : public Component {
public:
    static constexpr double kShowTime = TConst::tipsShowTime;

    // A tip asked for while this one shows is dropped.
    void ShowTips(const std::string& content);

    Ref<Text> nameText;
    Ref<SceneObject> box;

private:
    Task HideSoon();
};

}  // namespace helvon::brisko
