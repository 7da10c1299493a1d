#pragma once

// The looks of the numbers on the board scene: the body colour of each piece number. The scene sets the six of the
// drawn numbers and those of the fragment and the bomb.

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace helvon::brisko {

class TResourcesManager : public Component {
public:
    // Null outside the board scene.
    static TResourcesManager* Instance();

    // The colour of a number from 1 to 8; white for any other.
    Color NumberMaterial(int number) const;
    Color NumberMaterial1() const { return numberMaterial1; }
    Color NumberMaterial2() const { return numberMaterial2; }
    Color NumberMaterial3() const { return numberMaterial3; }
    Color NumberMaterial4() const { return numberMaterial4; }
    Color NumberMaterial5() const { return numberMaterial5; }
    Color NumberMaterial6() const { return numberMaterial6; }

    // Content.
    Color numberMaterial1 = Color::White();
    Color numberMaterial2 = Color::White();
    Color numberMaterial3 = Color::White();
    Color numberMaterial4 = Color::White();
    Color numberMaterial5 = Color::White();
    Color numberMaterial6 = Color::White();
    Color numberMaterial7 = Color::White();
    Color numberMaterial8 = Color::White();

private:
    // As soon as it is made, so that the pieces that the board makes on its first frame find it.
    void OnCreate() override;
};

}  // namespace helvon::brisko
