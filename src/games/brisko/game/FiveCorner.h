#pragma once

// One piece's look: on the board, as the preview of a placement and in the queue. Its body takes the colour of its
// number; a 7 shows the fragment look beside its number, an 8 the bomb look alone. Board pieces also catch the
// pointer for the board controller.

#include "engine/scene/Component.h"

namespace helvon {
class Image;
class Text;
}  // namespace helvon

namespace helvon::brisko {

class FiveCorner : public Component {
public:
    // 1 to 8; any other number changes nothing.
    void UpdateFiveCornerAppearance(int newNumber);
    // 0 the number look, 1 the fragment look, 2 the bomb look; any other value changes nothing.
    void ShowWhichFiveCorner(int type);
    int IsWhichWhichFiveCornerShowed() const;

    // Content.
    int number = 0;
    Ref<Text> numText;
    Ref<SceneObject> showNumberFiveCorner;
    Ref<SceneObject> showBombFragmentFiveCorner;
    Ref<SceneObject> showBomb;
    Ref<Image> body;  // Coloured by the number.
    bool isShow = false;
};

}  // namespace helvon::brisko
