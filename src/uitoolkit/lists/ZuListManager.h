#pragma once

#include "engine/scene/Component.h"

namespace helvon {

class ScrollRect;
class VerticalLayoutGroup;

// For a long vertical list in which every row exists: only the rows near the view show their "ItemInfo" child.
class ZuListManager : public Component {
public:
    // Wire the scroll view's value change to this.
    void VCValueChanged();

    Ref<ScrollRect> scroRect;
    Ref<VerticalLayoutGroup> group;
    Ref<SceneObject> ScrollView;
    Ref<SceneObject> rowTemplate;

private:
    void OnStart() override;

    float rowPitch_ = 0;
    float viewTop_ = 0;
    float viewHeight_ = 0;
    bool hasHeardEvent_ = false;
};

}  // namespace helvon
