#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace helvon {

class Text;

// Lays texts side by side: each follows the one before by that one's width and the spacing.
class TextAlign : public Component {
public:
    // Hands the row to a TextAlign on the first of the objects.
    static void AddTexts(const std::vector<Ref<SceneObject>>& objects, float spacing, bool isBack);

    void Align() const;

    std::vector<Ref<Text>> mTexts;
    float mSpacing = 0;
    bool mIsBack = false;  // To the left.

private:
    void OnEnable() override { Align(); }
    void OnStart() override { Align(); }
};

}  // namespace helvon
