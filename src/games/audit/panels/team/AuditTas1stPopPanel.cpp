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

constexpr int kOpen = 16518;
constexpr int kLocked = 16519;

void SetBar(const Ref<SceneObject>& row, float amount) {
    const Ref<SceneObject> fill = row->FindChild("Bar/Fill");
    if (const Ref<Image> image = fill ? fill->GetComponent<Image>() : nullptr) image->SetFillAmount(amount);
}

}  // namespace

void AuditTas1stPopPanel::OnCreate() {
    Click("Box/Close", [this] { Hide(); });
    if (const Ref<SceneObject> list = Part("Box/List")) loopDrag_ = list->GetComponent<ZuLoopDrag>();
    if (loopDrag_) {
        loopDrag_->AddUpdateItemInfo([this](Ref<SceneObject> item, int row) {
            const int work = row - 1;
            if (!item || work < 0 || work >= static_cast<int>(Store().Tables().workConfList.size())) return;
            item->SetName("Row" + std::to_string(row));
            DrawRow(item, work);
        });
    }
    const size_t works = Store().Tables().workConfList.size();
    isCountDown.assign(works, false);
    secondsLeft_.assign(works, 0);
}

void AuditTas1stPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditTas1stPopPanel);
    if (loopDrag_) loopDrag_->SetmaxIndex(static_cast<int>(Store().Tables().workConfList.size()));
}

// The rows in sight are filled again where they stand.
void AuditTas1stPopPanel::SetPanelInfo() {
    if (!GetObject().IsActiveInHierarchy() || !loopDrag_) return;
    loopDrag_->UpdateCurrentPanel(static_cast<int>(Store().Tables().workConfList.size()));
}

void AuditTas1stPopPanel::DrawRow(const Ref<SceneObject>& row, int work) {
    const WorkRules works(Store());
    const GameWorkConf& conf = Store().Tables().workConfList[work];
    const int level = works.Level(work);
    const bool opened = level > 0;
    SetTextOf(row->FindChild("Name"), opened ? conf.ShownName() + "  Lv." + std::to_string(level) : conf.ShownName());
    SetTextOf(row->FindChild("Gold"), "+" + std::to_string(conf.GetRewardGoldByLevel(std::max(level, 0))));
    const int seconds = isCountDown[work] ? secondsLeft_[work] : works.CycleSeconds(work);
    SetTextOf(row->FindChild("Time"), TimeTool::TimeTransformUpdate(seconds));
    SetBar(row, isCountDown[work] && conf.addTime > 0 ? secondsLeft_[work] / conf.addTime : 1);
    SetShownOf(row, "Open", !opened);
    SetTextOf(row->FindChild("Open/Text"), Translate(works.CanOpen(work) ? kOpen : kLocked, conf.openCost));
    ClickOf(row, "Open", [this, work] {
        if (WorkRules(Store()).Open(work)) SetPanelInfo();
    });
    SetShownOf(row, "Up", opened && !works.IsMax(work));
    SetShownOf(row, "Max", opened && works.IsMax(work));
    SetTextOf(row->FindChild("Up/Text"), std::to_string(conf.GetCostGoldByLevel(level)));
    ClickOf(row, "Up", [this, work] {
        if (WorkRules(Store()).LevelUp(work)) SetPanelInfo();
    });
    SetShownOf(row, "Start", opened && !isCountDown[work]);
    ClickOf(row, "Start", [this, work] { StartWork(work); });
}

void AuditTas1stPopPanel::StartWork(int work) {
    if (isCountDown[work]) return;
    isCountDown[work] = true;
    secondsLeft_[work] = WorkRules(Store()).CycleSeconds(work);
    const Ref<AuditTas1stPopPanel> self = this;
    std::make_shared<CDTimer>()->StartCDTimer(
        "AuditTas1stPopPanel" + std::to_string(work), secondsLeft_[work], Ref<SceneObject>(&GetObject()), work,
        [self](int left, const Ref<SceneObject>&, int index) {
            if (!self) return;
            self->secondsLeft_[index] = left;
            self->SetPanelInfo();
        },
        [self](int index) {
            if (!self) return;
            WorkRules(self->Store()).PayCycle(index);
            self->isCountDown[index] = false;
            self->SetPanelInfo();
        });
    SetPanelInfo();
}

REFLECT(AuditTas1stPopPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
