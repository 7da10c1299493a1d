/*
 * Moves its own rect leftwards on each update once SetCount has enabled it, and asks Lua for
 * models in batches. The strip runs from mMinCount down to mMaxCount, so mMinCount has to be the
 * larger.
 */
#include "resources/panels/MoveModel.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "shell/util/Util.h"

namespace helvon {

void MoveModel::OnCreate() {
    SetEnabled(false);
    rectObj = &GetTransform();
}

void MoveModel::SetCount(float maxCount, float minCount, float speed, int modelCount) {
    mMaxCount = maxCount;
    mMinCount = minCount;
    mSpeed = speed;
    mModelCount = modelCount;
    // The first kBatch models count as loaded already; OnUpdate asks only for those after them.
    loadCount = kBatch;
    SetEnabled(true);
}

void MoveModel::OnUpdate() {
    const Vector2 at = rectObj->AnchoredPosition();
    float x = at.x > mMaxCount ? at.x - kStep : at.x;
    // With mMinCount 0 and mMaxCount -3000, an x of -2995 steps to -3005, which is past the end,
    // and becomes 0.
    if (x <= mMaxCount) x = mMinCount;
    rectObj->SetAnchoredPosition({x, at.y});
    GetTransform().Translate(Vector3{-1, 0, 0} * (mSpeed * Time::DeltaTime()));
    if (mModelCount == 0) return;
    loadCount = std::min(loadCount, mModelCount);
    // With mMinCount 0 and loadCount 5, last is -(5 * 695 - 695) = -2780; there Lua gets 5 and
    // loadCount becomes 10. With 12 models it next becomes 15, is cut to 12, and the requests end,
    // even after a wrap.
    last = mMinCount - (static_cast<float>(loadCount) * kModelWidth - kModelWidth);
    if (x - last <= 0 && loadCount < mModelCount) {
        Util::CallMethod(namePanel, "LoadModelYanChi", {loadCount});
        loadCount += kBatch;
    }
}

REFLECT(MoveModel, Component) {
    using Self = MoveModel;
    type.exported("Helvon")
        .field("mMinCount", &Self::mMinCount, Content | Lua)
        .field("mMaxCount", &Self::mMaxCount, Content | Lua)
        .field("mSpeed", &Self::mSpeed, Content | Lua)
        .field("loadCount", &Self::loadCount, Lua)
        .field("namePanel", &Self::namePanel, Content | Lua)
        .field("mModelCount", &Self::mModelCount, Content | Lua)
        .method("SetCount", &Self::SetCount, Lua);
}

}  // namespace helvon
