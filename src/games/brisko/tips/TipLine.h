#pragma once

// A line of text that shows for a moment over a scene of the puzzle, one at a time.

#include <string>

#include "engine/scene/Component.h"

namespace helvon {
class Text;
}

namespace helvon::brisko {

class TipLine : public Component {
public:
    static constexpr double kShowTime = 1.5;

    void Show(const std::string& tip);

    Ref<Text> nameText;
    Ref<SceneObject> box;

private:
    Task HideSoon();
};

}  // namespace helvon::brisko
