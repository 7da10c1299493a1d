#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace helvon {

class ScrollRect;

// Holds a scroll content by its start while it is shorter than the view and by its end once it is longer, as a chat
// log wants it.
class ZuAutoFill : public Component {
public:
    bool vertical = false;
    bool horizontal = false;
    Ref<Transform> content;
    Ref<ScrollRect> scrollRect;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Vector2 viewSize_;
    int lastCount_ = 0;
};

}  // namespace helvon
