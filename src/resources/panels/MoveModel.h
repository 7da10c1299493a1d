#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace helvon {

// An endless strip: it steps left from its start, wraps back at its end, and asks "<namePanel>.LoadModelYanChi"
// for the next five models as it passes each batch.
class MoveModel : public Component {
public:
    static constexpr float kStep = 10;
    static constexpr float kModelWidth = 695;
    static constexpr int kBatch = 5;

    void SetCount(float maxCount, float minCount, float speed, int modelCount);

    float mMinCount = 0;
    float mMaxCount = 0;
    float mSpeed = 0.5F;
    int loadCount = kBatch;
    std::string namePanel = "TavrinPanel";
    int mModelCount = 0;

private:
    REFLECTED(MoveModel);

    void OnCreate() override;
    void OnUpdate() override;

    Ref<Transform> rectObj;
    float last = 0;
};

}  // namespace helvon
