/*
 * Switches off the "ItemInfo" of rows outside the view in long lists, while the rows themselves
 * stay active. OnStart measures the row pitch and the view, and VCValueChanged turns the scroll
 * position into a range of rows.
 */
#include "uitoolkit/lists/ZuListManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LineLayoutGroup.h"

namespace helvon {
namespace {

constexpr float kSpacing = 10;
constexpr double kFirstPassDelay = 0.3;
constexpr int kFewRows = 20;
constexpr int kFewRowsInView = 5;

}  // namespace

void ZuListManager::OnStart() {
    rowPitch_ = Layout::PreferredSize(rowTemplate->GetTransform(), 1) + kSpacing;
    viewTop_ = ScrollView->GetTransform().AnchoredPosition().y;
    viewHeight_ = ScrollView->GetTransform().SizeDelta().y;
    Invoke(kFirstPassDelay, [this] { VCValueChanged(); });
}

void ZuListManager::VCValueChanged() {
    // The first pass takes the measurements itself, so it may come before OnStart; this also
    // schedules another pass.
    if (!std::exchange(hasHeardEvent_, true)) OnStart();
    const Transform& rows = group->GetTransform();
    const float scrolled = std::max(rows.AnchoredPosition().y - viewTop_, 1.0F);
    const int first = FloorToInt(scrolled / rowPitch_);
    // With a pitch of 100, a view of 450 and 250 scrolled, first is 2 and last is 7, so rows 2 to
    // 6 are shown.
    const int last = CeilToInt((viewHeight_ + scrolled) / rowPitch_);
    // At the top of the list, one more row is shown.
    const int lastShown = first == 0 ? last : last - 1;
    if (rows.ChildCount() <= kFewRows || lastShown < kFewRowsInView) return;

    for (int i = 0; i < rows.ChildCount(); ++i)
        rows.GetChild(i).Child("ItemInfo").SetActive(i >= first && i <= lastShown);
}

REFLECT(ZuListManager, Component) {
    type.field("scroRect", &ZuListManager::scroRect, Content | Lua)
        .field("group", &ZuListManager::group, Content | Lua)
        .field("ScrollView", &ZuListManager::ScrollView, Content | Lua)
        .field("rowTemplate", &ZuListManager::rowTemplate, Content | Lua)
        .method("VCValueChanged", &ZuListManager::VCValueChanged, Content | Lua);
}

}  // namespace helvon
