#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace helvon {

// A carousel: the further an item is above or below this object, the smaller it is.
class UIRoate : public Component {
public:
    std::vector<Ref<Transform>> items;
    float maxScale = 1;
    float minScale = 0.3F;
    float scaleStep = 2;

private:
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;
};

}  // namespace helvon
