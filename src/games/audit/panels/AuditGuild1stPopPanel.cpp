/*
 * Leads a new player to the works in two touches. Show decides whether the guide is needed, and
 * Step1 clears the other pop-ups and points at the hub's button. The first Touch shows the works
 * and points at a closed one; the second opens it and ends the guide. stepid tells the touches
 * apart, and isUnderway keeps Show from starting the guide again in between.
 */
#include "games/audit/panels/AuditGuild1stPopPanel.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "games/audit/panels/team/AuditTas1stPopPanel.h"
#include "games/audit/rules/WorkRules.h"
#include "games/audit/scene/SingleGamePanelManager.h"

namespace helvon::DrovicGame {
namespace {

// Null when the pop-up or its component is not there, so callers test the result.
Ref<AuditTas1stPopPanel> Works() {
    const Ref<SceneObject> object = SingleGamePanelManager::Instance()->Find(PanelEnum::AuditTas1stPopPanel);
    return object ? object->GetComponent<AuditTas1stPopPanel>() : nullptr;
}

}  // namespace

void AuditGuild1stPopPanel::OnCreate() {
    SingleGamePanelManager::AddClick(buttonTouch, [this] { Touch(); });
    const Ref<Transform> layer = GetTransform().Parent();
    for (int i = 0; layer && i < layer->ChildCount(); ++i) {
        // Gathers the siblings present at creation; one added to the layer later is not closed by
        // Step1. The guide leaves itself out, or Step1 would hide it too.
        SceneObject& other = layer->GetChild(i).GetObject();
        if (&other != &GetObject()) OtherPanel.emplace_back(&other);
    }
}

int AuditGuild1stPopPanel::FirstClosedWork() const {
    const auto& works = workData ? *workData : Player().workList;
    for (int k = 0; k < static_cast<int>(works.size()); ++k) {
        // Level 0 marks a work not yet opened. The index counts from 0, and −1 means that all are
        // open.
        if (works[k].level == 0) return k;
    }
    return -1;
}

void AuditGuild1stPopPanel::Show() {
    // Only a player who has not found the works yet needs it.
    const auto& works = Player().workList;
    const bool anyOpen = std::any_of(works.begin(), works.end(), [](const AuditWork& work) { return work.level > 0; });
    // With guildLevel at 3, levels 1 and 2 get the guide and level 3 does not.
    if (isUnderway || Player().level >= guildLevel || anyOpen || FirstClosedWork() < 0) return;
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditGuild1stPopPanel);
    Step1();
}

void AuditGuild1stPopPanel::Step1() {
    isUnderway = true;
    stepid = StepEnum::Step1;
    for (const Ref<SceneObject>& other : OtherPanel) {
        if (other) other->SetActive(false);
    }
    StartTask(PointAt(TaskBtn));
}

// The target is taken by value, so the task holds its own reference while it waits for the next
// frame.
Task AuditGuild1stPopPanel::PointAt(Ref<SceneObject> target) {
    if (parentObj) parentObj->SetActive(false);
    co_await NextFrame();
    // The guide's visible part was hidden above and stays so when there is nothing to point at.
    if (!target || !parentObj) co_return;
    parentObj->SetActive(true);
    // Read only after the wait: before it, a row just shown may not have its final place.
    const Vector3 at = target->GetTransform().Position();
    for (const Ref<SceneObject>& part : {buttonTouch, finger}) {
        if (part) part->GetTransform().SetPosition({at.x, at.y, 0});
    }
}

void AuditGuild1stPopPanel::Touch() {
    if (stepid == StepEnum::Step1) {
        if (const Ref<AuditTas1stPopPanel> works = Works()) works->Show();
        // Comes after the works are shown, so that the guide ends up last among its siblings.
        GetObject().GetTransform().SetAsLastSibling();
        stepid = StepEnum::Step2;
        workData = &Player().workList;
        workConf = &Store().Tables().workConfList;
        const int work = FirstClosedWork();
        // Rows are named from 1: work 0 is looked for under "Row1/Open".
        const Ref<SceneObject> row = work >= 0 && TaskListUIParentObj
                                         ? TaskListUIParentObj->FindChild("Row" + std::to_string(work + 1) + "/Open")
                                         : nullptr;
        StartTask(PointAt(row));
        return;
    }
    if (parentObj) parentObj->SetActive(false);
    // Searched afresh, not kept from the first touch. The works panel is refreshed only if Open
    // succeeds.
    if (const int work = FirstClosedWork(); work >= 0 && WorkRules(Store()).Open(work)) {
        if (const Ref<AuditTas1stPopPanel> works = Works()) works->SetPanelInfo();
    }
    // Reset whether or not a work was opened; if none was, a later Show can start the guide from
    // its first step.
    isUnderway = false;
    stepid = StepEnum::Step1;
    Hide();
}

REFLECT(AuditGuild1stPopPanel, BasePanel) {
    type.field("guildLevel", &AuditGuild1stPopPanel::guildLevel, Content)
        .field("TaskBtn", &AuditGuild1stPopPanel::TaskBtn, Content)
        .field("TaskListUIParentObj", &AuditGuild1stPopPanel::TaskListUIParentObj, Content)
        .field("finger", &AuditGuild1stPopPanel::finger, Content)
        .field("buttonTouch", &AuditGuild1stPopPanel::buttonTouch, Content)
        .field("parentObj", &AuditGuild1stPopPanel::parentObj, Content);
}

}  // namespace helvon::DrovicGame
