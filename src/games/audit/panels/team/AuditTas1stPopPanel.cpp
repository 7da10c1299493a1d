/*
 * Lists the works of the config table as rows and runs their timed cycles. OnCreate hooks the
 * looping list to UpdateItemInfo_Task, which turns a row number into a work index and lets DrawRow
 * fill the texts and buttons. Clicks go through WorkRules on the shared store and refill the rows
 * through SetPanelInfo when something changed. The countdown flags and remaining seconds are held
 * by the panel, not by the player record; a timer for each running cycle feeds them through
 * RefreshFunc and finishes in EndFunc, which pays.
 */
#include "games/audit/panels/team/AuditTas1stPopPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Image.h"
#include "games/audit/rules/WorkRules.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "games/audit/time/CDTimer.h"
#include "games/audit/time/TimeTool.h"
#include "shell/text/ZuTranslator.h"
#include "uitoolkit/lists/ZuLoopDrag.h"

namespace helvon::DrovicGame {
namespace {

// Text ids for the open button: the first while the work can be opened now, the second otherwise.
// Both are filled with the opening cost.
constexpr int kOpen = 16518;
constexpr int kLocked = 16519;

void SetBar(const Ref<SceneObject>& row, float amount) {
    const Ref<SceneObject> fill = row->FindChild("Bar/Fill");
    if (const Ref<Image> image = fill ? fill->GetComponent<Image>() : nullptr) image->SetFillAmount(amount);
}

}  // namespace

void AuditTas1stPopPanel::OnCreate() {
    SingleGamePanelManager::AddClick(CloseButton, [this] { OnCloseBtnClick(); });
    if (const Ref<SceneObject> list = Part("Box/List")) loopDrag_ = list->GetComponent<ZuLoopDrag>();
    if (loopDrag_) {
        if (TaskPrefab) loopDrag_->LoadPrefab(TaskPrefab);
        loopDrag_->AddUpdateItemInfo([this](Ref<SceneObject> item, int row) { UpdateItemInfo_Task(item, row); });
    }
    // The table's size replaces the default count. Both vectors are indexed by work and must stay
    // this long, because the click and timer handlers index them without a check of their own.
    MAXTASKCOUNT = static_cast<int>(Store().Tables().workConfList.size());
    isCountDown.assign(MAXTASKCOUNT, false);
    secondsLeft_.assign(MAXTASKCOUNT, 0);
}

void AuditTas1stPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditTas1stPopPanel);
    if (loopDrag_) loopDrag_->SetmaxIndex(MAXTASKCOUNT);
}

void AuditTas1stPopPanel::OnCloseBtnClick() {
    Hide();
}

void AuditTas1stPopPanel::UpdateItemInfo_Task(const Ref<SceneObject>& obj, int index) {
    const int work = index - 1;
    // With 5 works, row 1 gives work 0 and row 5 gives work 4, while rows 0 and 6 are ignored.
    if (!obj || work < 0 || work >= MAXTASKCOUNT) return;
    obj->SetName("Row" + std::to_string(index));
    DrawRow(obj, work);
}

// The rows in sight are filled again where they stand.
void AuditTas1stPopPanel::SetPanelInfo() {
    // Timer ticks arrive here while the pop-up is closed too; then there is nothing to redraw.
    if (!GetObject().IsActiveInHierarchy() || !loopDrag_) return;
    loopDrag_->UpdateCurrentPanel(MAXTASKCOUNT);
}

// Sets every text, button and visibility anew, since a recycled row object may have shown another
// work before.
void AuditTas1stPopPanel::DrawRow(const Ref<SceneObject>& row, int work) {
    const WorkRules works(Store());
    const GameWorkConf& conf = Store().Tables().workConfList[work];
    const int level = works.Level(work);
    const bool opened = level > 0;
    SetTextOf(row->FindChild("Name"), opened ? conf.ShownName() + "  Lv." + std::to_string(level) : conf.ShownName());
    SetTextOf(row->FindChild("Gold"), "+" + std::to_string(conf.GetRewardGoldByLevel(std::max(level, 0))));
    // A running work shows what is left of its cycle, an idle one the full length of the next.
    const int seconds = isCountDown[work] ? secondsLeft_[work] : works.CycleSeconds(work);
    SetTextOf(row->FindChild("Time"), TimeTool::TimeTransformUpdate(seconds));
    // An idle row gets a full bar. The test of addTime also keeps a zero out of the division.
    SetBar(row, isCountDown[work] && conf.addTime > 0 ? secondsLeft_[work] / conf.addTime : 1);
    SetShownOf(row, "Open", !opened);
    SetTextOf(row->FindChild("Open/Text"), Translate(works.CanOpen(work) ? kOpen : kLocked, conf.openCost));
    ClickOf(row, "Open", [this, work] { OnTaskClick(work); });
    SetShownOf(row, "Up", opened && !works.IsMax(work));
    SetShownOf(row, "Max", opened && works.IsMax(work));
    SetTextOf(row->FindChild("Up/Text"), std::to_string(conf.GetCostGoldByLevel(level)));
    ClickOf(row, "Up", [this, work] { OnLevelUpClick(work); });
    SetShownOf(row, "Start", opened && !isCountDown[work]);
    ClickOf(row, "Start", [this, work] { OnStartWorkClick(work); });
}

void AuditTas1stPopPanel::OnTaskClick(int id) {
    if (WorkRules(Store()).Open(id)) SetPanelInfo();
}

void AuditTas1stPopPanel::OnLevelUpClick(int id) {
    if (WorkRules(Store()).LevelUp(id)) SetPanelInfo();
}

void AuditTas1stPopPanel::OnStartWorkClick(int id) {
    // A second timer for the same work would pay the cycle twice.
    if (isCountDown[id]) return;
    // Flag and seconds are set before the redraw below, so the row shows the countdown and loses
    // its start button at once.
    isCountDown[id] = true;
    secondsLeft_[id] = WorkRules(Store()).CycleSeconds(id);
    const Ref<AuditTas1stPopPanel> self = this;
    std::make_shared<CDTimer>()->StartCDTimer(
        "AuditTas1stPopPanel" + std::to_string(id), secondsLeft_[id], Ref<SceneObject>(&GetObject()), id,
        [self](int left, const Ref<SceneObject>&, int index) {
            if (self) self->RefreshFunc(left, index);
        },
        [self](int index) {
            if (self) self->EndFunc(index);
        });
    SetPanelInfo();
}

void AuditTas1stPopPanel::RefreshFunc(int sec, int id) {
    secondsLeft_[id] = sec;
    SetPanelInfo();
}

// Paid also while the pop-up is closed.
void AuditTas1stPopPanel::EndFunc(int index) {
    // The flag falls before the redraw, so that a visible row offers its start button again.
    WorkRules(Store()).PayCycle(index);
    isCountDown[index] = false;
    SetPanelInfo();
}

REFLECT(AuditTas1stPopPanel, BasePanel) {
    type.field("CloseButton", &AuditTas1stPopPanel::CloseButton, Content)
        .field("TaskPrefab", &AuditTas1stPopPanel::TaskPrefab, Content);
}

}  // namespace helvon::DrovicGame
