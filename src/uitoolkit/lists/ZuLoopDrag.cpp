/*
 * Recycles a small pool of items along one axis without a table of which item shows which row: the
 * row is read back from the item's position, and the last row reached from the content's length.
 * SetStartPosition measures the view and builds the pool; value changes of the scroll view then
 * run WrapContent, which carries items from one end to the other. The end of a drag starts a
 * settling time, after which UpdateCurrentPanel fills the items again. Code that moves an item or
 * resizes the content therefore also changes which rows are meant.
 */
#include "uitoolkit/lists/ZuLoopDrag.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Toggle.h"
#include "uitoolkit/lists/ZuScrollRect.h"

namespace helvon {
namespace {

// Added to the whole steps that fit in the view. OnPanelBack and SetToggleIndex subtract it from
// the pool size to get that number back.
constexpr int kSpareItems = 3;
// Bounds the view length divided by the step, so that a tiny step cannot ask for a huge pool.
constexpr int kLargestPool = 10000;
constexpr float kSettleTime = 0.1F;

void SetAnchored(Transform& place, int axis, float value) {
    Vector2 position = place.AnchoredPosition();
    position[axis] = value;
    place.SetAnchoredPosition(position);
}

SceneObject& Required(Ref<SceneObject> object, const char* field, const Component& list) {
    if (!object) throw Error("the list {} has no {}", list.Path(), field);
    return *object;
}

}  // namespace

Transform& ZuLoopDrag::ContentRect() const {
    return Required(container, "container", *this).GetTransform();
}

// Lengths and slots are rounded to whole steps, so no error piles up however far the list goes.
int ZuLoopDrag::Length() const {
    // With a step of 110, a content 1100 long has reached row 10. The step must be above zero,
    // which SetStartPosition checks before it fills the pool.
    return RoundToInt(ContentRect().SizeDelta()[Axis()] / Step());
}

void ZuLoopDrag::SetLength(int steps) {
    Vector2 size = ContentRect().SizeDelta();
    size[Axis()] = static_cast<float>(steps) * Step();
    ContentRect().SetSizeDelta(size);
}

// A larger offset goes further into the list: a vertical content moves up, a horizontal one left.
// Without the stop, the rest of a fling would carry the content off its new place.
void ZuLoopDrag::ScrollTo(float offset) {
    SetAnchored(ContentRect(), Axis(), -Direction() * offset);
    RequireComponent<ZuScrollRect>().StopMovement();
}

// The inverse of Place. In a vertical list with a cell of 100 and a step of 110, slot 2 stands at
// -(50 + 220) = -270, and (270 - 50) / 110 gives 2 again.
int ZuLoopDrag::SlotOf(const Transform& item) const {
    return RoundToInt((Direction() * item.AnchoredPosition()[Axis()] - cell_[Axis()] / 2) / Step());
}

void ZuLoopDrag::Place(Transform& item, int slot) const {
    SetAnchored(item, Axis(), Direction() * (cell_[Axis()] / 2 + static_cast<float>(slot) * Step()));
}

void ZuLoopDrag::PlaceAll(int firstSlot) {
    for (int i = 0; i < Count(items_); ++i) Place(*items_[i], firstSlot + i);
}

// Compares slots, because wrapping leaves items_ out of order. The pool must not be empty, or an
// end iterator would be dereferenced; WrapContent and UpdateCurrentPanel return early in that
// case.
Transform& ZuLoopDrag::Outermost(bool last) const {
    const auto [first, final] = std::minmax_element(
        items_.begin(), items_.end(), [this](Ref<Transform> a, Ref<Transform> b) { return SlotOf(*a) < SlotOf(*b); });
    return **(last ? final : first);
}

void ZuLoopDrag::SetInitParameters() {
    const Transform& view = Required(mask, "mask", *this).GetTransform();
    maskSize_ = view.GetRect().Size();
    cell_ = Required(itemTemplate, "item template", *this).GetTransform().SizeDelta();
    viewCentre_ = view.Parent() ? view.Parent()->Position() : Vector3{};

    auto& scroll = RequireComponent<ZuScrollRect>();
    // The measures above are taken anew on each call, but the listeners are added once; otherwise
    // every rebuild would add one more WrapContent per value change.
    if (std::exchange(isListening_, true)) return;
    scroll.onValueChanged.AddListener(this, [this](Vector2) { WrapContent(); });
    scroll.onEndDrag.AddListener(this, [this](Vector2) { StartCheck(); });
}

void ZuLoopDrag::SetmaxIndex(int count) {
    maxIndex_ = count;
    SetStartPosition();
}

// Measuring comes first, as Step() and ViewLength() read what it stores. A view of 500 with a step
// of 110 holds 4 whole steps and gets 7 items. With 5 rows, 5 items are active, the length is 5
// steps, and the other two items are switched off but kept.
void ZuLoopDrag::SetStartPosition() {
    SetInitParameters();
    // The negated test also refuses a step that is NaN.
    if (!(Step() > 0) || ViewLength() / Step() > kLargestPool)
        throw Error("the list {} has a step of {}", Path(), Step());
    poolSize_ = std::max(0, FloorToInt(ViewLength() / Step())) + kSpareItems;
    ScrollTo(0);
    FillPool();
    PlaceAll(0);

    const int shown = Clamp(maxIndex_, 0, poolSize_);
    SetLength(shown);
    for (int i = 0; i < Count(items_); ++i) {
        items_[i]->GetObject().SetActive(i < shown);
        if (i < shown) UpdateItemInfo(*items_[i], i + 1, "Start");
    }
}

// Tops up the pool. Destroyed items are dropped and living ones stay, so a changed template shows
// only in items made from now on. The centred pivot is what the half cell in Place and SlotOf
// relies on.
void ZuLoopDrag::FillPool() {
    std::erase(items_, nullptr);
    while (Count(items_) < poolSize_) {
        Transform& item = itemTemplate->Instantiate(ContentRect())->GetTransform();
        item.SetPivot({0.5F, 0.5F});
        SetAnchored(item, 1 - Axis(), 0);
        item.SetLocalScale(Vector3::One());
        items_.emplace_back(item);
    }
    // A view that has become smaller keeps its items, and all of them take part.
    poolSize_ = Count(items_);
}

void ZuLoopDrag::UpdateItemInfo(Transform& item, int row, const char* tag) {
    const Ref<SceneObject> object = item.GetObject();
    mUpdateItem.Call(object, row, tag);
    // Runs from a copy, so that the callback may replace mCallBackFun while it is being called.
    if (const ItemCallback callback = mCallBackFun) callback(object, row);
}

// The outermost item goes first and as many follow as must, so that the fastest fling leaves no gap and no row out
// of its order.
void ZuLoopDrag::WrapContent() {
    stillTime_ = 0;
    if (items_.empty()) return;
    const float centre = Direction() * ContentRect().InverseTransformPoint(viewCentre_)[Axis()];
    // The two limits lie one pool length apart, so an item that one function has just moved does
    // not meet the other's condition, and the loop cannot pass it back and forth.
    while (WrapTowardStart(centre) || WrapTowardEnd(centre)) {
    }
    UpdateExpansion();
}

// With 7 items and a length of 10, rows 4 to 10 are held. The item of row 10 moves from slot 9 to
// slot 2 and shows row 10 - 7 = 3, and the length falls to 9.
bool ZuLoopDrag::WrapTowardStart(float centre) {
    Transform& item = Outermost(true);
    // With a spacing of 10, a step of 110 and a view of 500 this is 370. Of 7 items, the last one
    // then moves once its centre is more than 770 - 370 = 400 past the view's centre.
    const float extents = spacing + Step() + ViewLength() / 2;
    const float distance = Direction() * item.AnchoredPosition()[Axis()] - centre;
    const int row = Length() - poolSize_;
    if (distance <= static_cast<float>(poolSize_) * Step() - extents) return false;
    if (row < std::max(1, minIndex) || row >= maxIndex_) return false;

    Place(item, SlotOf(item) - poolSize_);
    UpdateItemInfo(item, row, "Warp");
    SetLength(Length() - 1);
    KeepToggleUp(item, row);
    return true;
}

// The mirror case: with rows 4 to 10 held, the item of row 4 moves from slot 3 to slot 10 and
// shows row 11.
bool ZuLoopDrag::WrapTowardEnd(float centre) {
    Transform& item = Outermost(false);
    const float extents = spacing + Step() + ViewLength() / 2;
    const float distance = Direction() * item.AnchoredPosition()[Axis()] - centre;
    const int row = Length() + 1;
    if (!(distance < -extents)) return false;
    if (minIndex != maxIndex_ && (row <= minIndex || row > maxIndex_)) return false;

    const bool grows = row <= maxIndex_;
    if (grows) SetLength(row);
    Place(item, SlotOf(item) + poolSize_);
    UpdateItemInfo(item, row, "Warp");
    KeepToggleUp(item, row);
    // False when the length has not grown, which ends the loop in WrapContent.
    return grows;
}

// Time counts only once StartCheck has run, and WrapContent sets it back to 0 on each value
// change. A list that still glides after the drag is thus filled again only when it has been still
// for longer than kSettleTime.
void ZuLoopDrag::OnFixedUpdate() {
    if (isSettling_) stillTime_ += Time::DeltaTime();
    if (stillTime_ <= kSettleTime) return;
    stillTime_ = 0;
    isSettling_ = false;
    UpdateCurrentPanel(maxIndex_);
}

void ZuLoopDrag::UpdateCurrentPanel(int count) {
    maxIndex_ = count;
    if (items_.empty()) return;
    // Goes before the loop, since it may move items and the loop takes each row from the item's
    // place.
    FitLengthToCount();
    // Walks a copy, because a callback may rebuild the list and so change items_.
    for (const Ref<Transform> item : std::vector(items_)) {
        const int row = SlotOf(*item) + 1;
        const bool exists = row >= 1 && row <= maxIndex_;
        item->GetObject().SetActive(exists);
        if (exists) UpdateItemInfo(*item, row, "Stop");
    }
    UpdateExpansion();
}

// After a change of the count, brings back the items that stand past the last row and could show an earlier one.
void ZuLoopDrag::FitLengthToCount() {
    // With 7 items in slots 13 to 19 and a new count of 15, they go to slots 8 to 14, which are
    // rows 9 to 15. With a count of 4 they go to slots 0 to 6 and the length is cut to 4.
    const int end = std::max(maxIndex_, poolSize_);
    if (SlotOf(Outermost(true)) >= end) PlaceAll(end - poolSize_);
    SetLength(Clamp(SlotOf(Outermost(true)) + 1, 0, std::max(0, maxIndex_)));
}

// The open toggle is switched off before its item is given another row. Items are then placed and
// the content scrolled ahead of UpdateCurrentPanel, which derives the rows from those places.
void ZuLoopDrag::OnPanelBack(int row, int count) {
    if (const Ref<Transform> expanded = ListHasToggle ? ExpandedItem() : nullptr) SetToggleFlag(*expanded, false);
    toggleIndex_ = row;
    if (row == 1) return SetmaxIndex(count);
    if (row < 1 || row > count) throw Error("the list {} has no row {} among {}", Path(), row, count);
    if (items_.empty()) SetmaxIndex(count);

    // From this row on, the pool reaches the end of the list.
    const int tail = count - poolSize_ + kSpareItems;
    // With 50 rows and 7 items, tail is 46. Row 20 puts the pool on rows 19 to 25, one of them
    // before the view; row 48 puts it on rows 44 to 50 and scrolls to the content's end.
    const bool recycles = count > poolSize_;
    if (recycles) PlaceAll(row >= tail ? count - poolSize_ : row - 2);
    if (recycles && row > tail) {
        ScrollTo(static_cast<float>(count) * Step() - ViewLength());
    } else if (count > poolSize_ - kSpareItems) {
        ScrollTo(static_cast<float>(row - 1) * Step());
    }
    UpdateCurrentPanel(count);

    // The toggle is opened again only where the scroll above has put the row at the start of the
    // view.
    if (!ListHasToggle || !recycles || row > tail) return;
    for (const Ref<Transform> item : std::vector(items_)) {
        if (SlotOf(*item) == row - 1) SetToggleFlag(*item, true);
    }
}

Ref<Toggle> ZuLoopDrag::ToggleOf(const Transform& item) const {
    const Ref<SceneObject> holder = item.FindChild(TogglePath);
    return holder ? holder->GetComponent<Toggle>() : nullptr;
}

Ref<Transform> ZuLoopDrag::ExpandedItem() const {
    for (const Ref<Transform> item : items_) {
        if (const Ref<Toggle> toggle = ToggleOf(*item); toggle && toggle->IsOn()) return item;
    }
    return nullptr;
}

void ZuLoopDrag::SetToggleFlag(const Transform& item, bool on) const {
    if (const Ref<Toggle> toggle = ToggleOf(item)) toggle->SetIsOn(on);
}

// A recycled item still carries the toggle state of its former row, so the state is set anew. An
// item that is not the expanded one also gets its first child back to height 0, so it must have a
// child.
void ZuLoopDrag::KeepToggleUp(Transform& item, int row) const {
    if (!ListHasToggle || arrangeType != ArrangeType::Vertical) return;
    const bool isExpanded = row == toggleIndex_;
    SetToggleFlag(item, isExpanded);
    if (!isExpanded) SetAnchored(item.GetChild(0), 1, 0);
}

void ZuLoopDrag::SetToggleIndex(int row, SceneObject& item) {
    toggleIndex_ = row;
    // With a pool of 7, this needs at least 4 rows. A shorter list leaves room in the view below
    // its last row, which can then expand downwards.
    isLastRowExpanded_ = row == maxIndex_ && row >= poolSize_ - kSpareItems;
    if (ChildName.empty()) return;
    ResetShifts();
    ShiftAround(item.GetTransform());
}

// A call for a row that is not the expanded one changes nothing.
void ZuLoopDrag::ReSetAll(int row) {
    if (row == toggleIndex_) ForceResetAll();
}

void ZuLoopDrag::ForceResetAll() {
    if (ChildName.empty()) return;
    ResetShifts();
    // No row is -1, so KeepToggleUp will switch off the toggle of whatever item it handles.
    toggleIndex_ = -1;
}

// Run after items have moved or been refilled, since other items may now be below the expanded
// one. It looks for a toggle that is on, not for toggleIndex_; if no pooled item has one, all
// shifts are undone.
void ZuLoopDrag::UpdateExpansion() const {
    if (!ListHasToggle || ChildName.empty()) return;
    if (const Ref<Transform> expanded = ExpandedItem()) return ShiftAround(*expanded);
    ResetShifts();
}

// Shifts apply to the child alone. Moving the item itself would make SlotOf read a different row.
void ZuLoopDrag::ResetShifts() const {
    for (const Ref<Transform> item : items_) SetAnchored(item->Child<Transform>(ChildName), 1, 0);
}

// The last row has no room below it, so it rises with all that is above.
void ZuLoopDrag::ShiftAround(const Transform& expanded) const {
    for (const Ref<Transform> item : items_) {
        const bool isBelow = item->AnchoredPosition().y < expanded.AnchoredPosition().y;
        if (isLastRowExpanded_ && isBelow) continue;
        // With a deltaMove of 120, the items below go down by 120 and the others return to 0. When
        // the last row is expanded, it and the items above go up by 120.
        SetAnchored(item->Child<Transform>(ChildName), 1, isLastRowExpanded_ ? deltaMove : isBelow ? -deltaMove : 0);
    }
}

REFLECT(ZuLoopDrag::ArrangeType) {
    // The names carry no numbers, so they must keep the order of the enumerators.
    type.exported().values({"Horizontal", "Vertical"});
}

REFLECT(ZuLoopDrag, Component) {
    type.field("arrangeType", &ZuLoopDrag::arrangeType, Content | Lua)
        .field("ListHasToggle", &ZuLoopDrag::ListHasToggle, Content | Lua)
        .field("TogglePath", &ZuLoopDrag::TogglePath, Content)
        .field("ChildName", &ZuLoopDrag::ChildName, Content)
        .field("mask", &ZuLoopDrag::mask, Content | Lua)
        .field("itemTemplate", &ZuLoopDrag::itemTemplate, Content | Lua)
        .field("container", &ZuLoopDrag::container, Content | Lua)
        .field("spacing", &ZuLoopDrag::spacing, Content | Lua)
        .field("deltaMove", &ZuLoopDrag::deltaMove, Content | Lua)
        .field("minIndex", &ZuLoopDrag::minIndex, Content | Lua)
        .method("LoadPrefab", &ZuLoopDrag::LoadPrefab, Lua)
        .method("AddUpdateItemInfo", &ZuLoopDrag::AddLuaUpdateItemInfo, Lua)
        .method("SetmaxIndex", &ZuLoopDrag::SetmaxIndex, Lua)
        .method("SetStartPosition", &ZuLoopDrag::SetStartPosition, Lua)
        .method("SetInitParameters", &ZuLoopDrag::SetInitParameters, Lua)
        .method("UpdateCurrentPanel", &ZuLoopDrag::UpdateCurrentPanel, Lua)
        .method("OnPanelBack", &ZuLoopDrag::OnPanelBack, Lua)
        .method("SetToggleIndex", &ZuLoopDrag::SetToggleIndex, Lua)
        .method("ReSetAll", &ZuLoopDrag::ReSetAll, Lua)
        .method("ForceResetAll", &ZuLoopDrag::ForceResetAll, Lua)
        .method("StartCheck", &ZuLoopDrag::StartCheck, Content)
        .extension(
            "SetTogglePath", [](ZuLoopDrag& list, std::string path) { list.TogglePath = std::move(path); }, Lua)
        .extension(
            "SetChildName", [](ZuLoopDrag& list, std::string name) { list.ChildName = std::move(name); }, Lua)
        .extension("Dequals", [](ZuLoopDrag&, double a, double b) { return std::abs(a - b) < 0.001; }, Lua);
}

}  // namespace helvon
