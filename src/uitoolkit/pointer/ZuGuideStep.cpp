/*
 * Keeps a table from step ids to objects, one per world, and passes taps on to the Lua module
 * GuideManager. A step enters the table through OnCreate, if its id is already set, or through
 * Register.
 */
#include "uitoolkit/pointer/ZuGuideStep.h"

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "shell/util/ServiceField.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

struct GuideSteps : Service {
    OrderedMap<int, Ref<SceneObject>> TotalStep;
};

OrderedMap<int, Ref<SceneObject>>& Steps() {
    return World::Current().Get<GuideSteps>().TotalStep;
}

}  // namespace

void ZuGuideStep::OnCreate() {
    // A component that Register adds still has id 0 here and is skipped. Register then sets the id
    // and makes the entry itself.
    if (stepID > 0) Steps().Set(stepID, GetObject());
}

void ZuGuideStep::OnDestroy() {
    Steps().Erase(stepID);
}

void ZuGuideStep::Register(int stepID, Ref<SceneObject> obj) {
    if (!obj) return Log::Error("新手引导的obj对象为空,ID:{}", stepID);
    obj->GetOrAddComponent<ZuGuideStep>()->stepID = stepID;
    Steps().Set(stepID, obj);
}

Ref<SceneObject> ZuGuideStep::GetRT(int id) {
    const Ref<SceneObject>* object = Steps().Find(id);
    return object ? *object : nullptr;
}

void ZuGuideStep::Remove(int stepID) {
    const Ref<SceneObject> object = GetRT(stepID);
    if (!object) return;
    // The object stays; it only stops being a step. The entry is erased here too, so that GetRT
    // finds nothing from now on, whenever OnDestroy runs.
    Destroy(object->GetComponent<ZuGuideStep>());
    Steps().Erase(stepID);
}

void ZuGuideStep::ReportClick(int stepID) {
    Util::CallMethod("GuideManager", "OnClick", {stepID});
}

void ZuGuideStep::OnClick() const {
    Util::CallMethod("GuideManager", "NextStep", {stepID});
}

REFLECT(ZuGuideStep, Component) {
    ServiceField<&GuideSteps::TotalStep>(type, "TotalStep");
    type.field("stepID", &ZuGuideStep::stepID, Content | Lua)
        .method("Register", &ZuGuideStep::Register, Lua)
        .method("GetRT", &ZuGuideStep::GetRT, Lua)
        .method("Remove", &ZuGuideStep::Remove, Lua)
        .method("OnClick", &ZuGuideStep::OnClick, Content | Lua);
}

}  // namespace helvon
