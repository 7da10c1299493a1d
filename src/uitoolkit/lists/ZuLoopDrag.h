#pragma once

// Shows a list of any length with a few reused items. It stands beside a ZuScrollRect. Rows count from 1, and slot j
// is the place of row j + 1. The content is only as long as the rows reached so far: when an item drifts out of the
// view, it moves to the other end of the pool, the content grows or shrinks by one step, and the callback fills it.
//
// The content's pivot is at its top or left edge, where the item template is anchored, and it holds nothing else.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "script/LuaFunction.h"

namespace helvon {

class Toggle;

class ZuLoopDrag : public Component {
public:
    enum class ArrangeType { Horizontal, Vertical };
    using ItemCallback = std::function<void(Ref<SceneObject> item, int row)>;

    void LoadPrefab(Ref<SceneObject> item) { itemTemplate = item; }
    void AddUpdateItemInfo(ItemCallback callback) { mCallBackFun = std::move(callback); }
    // Lua also gets the reason: "Start", "Warp" or "Stop".
    void AddLuaUpdateItemInfo(LuaFunction callback) { mUpdateItem = std::move(callback); }

    // Both rebuild the list from its first row.
    void SetmaxIndex(int count);
    void SetStartPosition();
    // Fills the items again where they stand.
    void UpdateCurrentPanel(int count);
    // Rebuilds the list, scrolled to that row.
    void OnPanelBack(int row, int count);
    void SetInitParameters();
    // Fills the items again as soon as the list has come to rest.
    void StartCheck() { isSettling_ = true; }

    // The expanded row pushes the `ChildName` child of the other items aside.
    void SetToggleIndex(int row, SceneObject& item);
    void ReSetAll(int row);
    void ForceResetAll();

    ArrangeType arrangeType = ArrangeType::Horizontal;
    bool ListHasToggle = false;
    std::string TogglePath;
    std::string ChildName;
    Ref<SceneObject> mask;
    Ref<SceneObject> itemTemplate;
    Ref<SceneObject> container;
    float spacing = 0;
    float deltaMove = 120;
    int minIndex = 1;

private:
    void OnFixedUpdate() override;

    int Axis() const { return arrangeType == ArrangeType::Vertical ? 1 : 0; }
    // Rows go right or down.
    float Direction() const { return Axis() == 0 ? 1 : -1; }
    float Step() const { return cell_[Axis()] + spacing; }
    float ViewLength() const { return maskSize_[Axis()]; }
    Transform& ContentRect() const;
    int Length() const;
    void SetLength(int steps);
    void ScrollTo(float offset);
    int SlotOf(const Transform& item) const;
    void Place(Transform& item, int slot) const;
    void PlaceAll(int firstSlot);
    Transform& Outermost(bool last) const;

    void FillPool();
    void UpdateItemInfo(Transform& item, int row, const char* tag);
    void WrapContent();
    bool WrapTowardStart(float centre);
    bool WrapTowardEnd(float centre);
    void FitLengthToCount();

    Ref<Toggle> ToggleOf(const Transform& item) const;
    Ref<Transform> ExpandedItem() const;
    void SetToggleFlag(const Transform& item, bool on) const;
    void KeepToggleUp(Transform& item, int row) const;
    void UpdateExpansion() const;
    void ResetShifts() const;
    void ShiftAround(const Transform& expanded) const;

    LuaFunction mUpdateItem;
    ItemCallback mCallBackFun;
    std::vector<Ref<Transform>> items_;
    int poolSize_ = 0;
    int maxIndex_ = 0;
    Vector2 maskSize_;
    Vector2 cell_;
    Vector3 viewCentre_;  // In the world, as it was at the last rebuild.
    bool isListening_ = false;
    int toggleIndex_ = -1;
    bool isLastRowExpanded_ = false;
    bool isSettling_ = false;
    float stillTime_ = 0;
};

}  // namespace helvon
