#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace helvon {

// A strip of models that scrolls without end and tells a Lua module where it is. Its children "1" to "7" each hold
// one row of models, of which one shows at a time.
class ZuAutoMove : public Component {
public:
    // A copy of the first model closes the row, so that it wraps without a gap.
    void SetModel(std::vector<Ref<SceneObject>> objs, int index);
    void Show(int index);
    void Close();

    float speed = 0.05F;
    int orientation = 1;  // 1 right, 2 left, 3 up, 4 down.
    std::string nameFuc;  // The module whose ShowName hears the strip's x.
    Vector3 mPos;

private:
    void OnCreate() override;
    void OnUpdate() override;

    SceneObject& Row(int index) const { return Child(std::to_string(index)); }
    int Axis() const { return orientation <= 2 ? 0 : 1; }

    Vector3 origin_;
    OrderedMap<int, float> ranges_;
    bool isShown_ = false;
    int shownRow_ = 0;
};

}  // namespace helvon
