/*
 * Runs the dragging of cards between places. OnStart numbers the cards, and once AddVariables has
 * supplied the layers and slots, OnUpdate picks a card, moves it with the pointer and drops it.
 * CardPositionNum ties a card to its place; the index in cds does not, since a trade leaves the
 * order of cds as it is.
 */
#include "uitoolkit/lists/DragImagePosTool.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/ScreenPoints.h"

namespace helvon {
namespace {

constexpr int kPlaces = 6;
constexpr float kPickReach = 45;
constexpr float kDropReach = 50;

}  // namespace

void DragImagePosTool::AddVariables(SceneObject& canvas, SceneObject& dragLayer, SceneObject& restLayer,
                                    const std::vector<Ref<SceneObject>>& slots) {
    // Checked before anything is stored, so a wrong count leaves the earlier setup intact.
    if (Count(slots) != kPlaces) throw Error("the lineup {} needs {} slots, not {}", Path(), kPlaces, slots.size());
    space_ = canvas.Child<Transform>("GuiCamera/PopPanel");
    dragLayer_ = dragLayer.GetTransform();
    restLayer_ = restLayer.GetTransform();
    slots_.clear();
    for (const Ref<SceneObject> slot : slots) slots_.emplace_back(slot->GetTransform());
}

void DragImagePosTool::OnStart() {
    cds.clear();
    for (int place = 1; place <= kPlaces; ++place) {
        CardData& card = *cds.emplace_back(std::make_shared<CardData>());
        card.CardRectTransform = Child<Transform>(fmt::format("Cards/Card{}", place));
        // The position stays the same here; the call numbers and renames the card. Each card must
        // be looked up before this, as its name is "1" instead of "Card1" afterwards.
        Move(card, place, card.CardRectTransform->AnchoredPosition());
    }
}

void DragImagePosTool::OnUpdate() {
    if (!space_) return;
    if (const std::optional<Vector2> pointer = ScreenToLocal(*space_, Input::MousePosition())) {
        pointer_ = *pointer;
        if (Input::GetMouseButtonDown()) Pick();
        if (dragged_) dragged_->CardRectTransform->SetAnchoredPosition(pointer_);
    }
    // Outside the conversion above, so a release counts even when the pointer has no position in
    // the space; the last known one is used then.
    if (dragged_ && !Input::GetMouseButton()) Drop();
}

void DragImagePosTool::Pick() {
    for (const std::shared_ptr<CardData>& card : cds) {
        if (!card || Distance(card->CardRectTransform->AnchoredPosition(), pointer_) > kPickReach) continue;
        dragged_ = card;
        // Taken before the card follows the pointer: the card returns here, or its trading partner
        // moves here.
        pickedAt_ = card->CardRectTransform->AnchoredPosition();
        card->CardRectTransform->SetParent(dragLayer_);
        return;
    }
}

void DragImagePosTool::Drop() {
    const std::shared_ptr<CardData> card = std::exchange(dragged_, nullptr);
    card->CardRectTransform->SetParent(restLayer_);
    const auto slot = std::find_if(slots_.begin(), slots_.end(), [this](Ref<Transform> candidate) {
        return Distance(candidate->AnchoredPosition(), pointer_) <= kDropReach;
    });
    const int from = card->CardPositionNum;
    // Slots count from 0 and places from 1, so slots_[2] is place 3. With no slot in reach the
    // place stays the same, which also keeps the end iterator from being read below.
    const int to = slot == slots_.end() ? from : static_cast<int>(slot - slots_.begin()) + 1;
    if (to == from) return Move(*card, from, pickedAt_);

    // The other card must be found before the dragged one is renumbered, or the dragged one could
    // match. From 2 to 5, the holder of 5 gets 2, the dragged card gets 5, and Lua hears (2, 5).
    const auto other =
        std::find_if(cds.begin(), cds.end(), [to](const auto& held) { return held && held->CardPositionNum == to; });
    if (other != cds.end()) Move(**other, from, pickedAt_);
    Move(*card, to, (*slot)->AnchoredPosition());
    mLuaFunction.Call(from, to);
}

void DragImagePosTool::Move(CardData& card, int place, Vector2 position) {
    card.CardPositionNum = place;
    card.CardRectTransform->SetAnchoredPosition(position);
    card.CardRectTransform->GetObject().SetName(std::to_string(place));
}

REFLECT(CardData, Object) {
    type.constructor<>()
        .field("CardPositionNum", &CardData::CardPositionNum, Lua)
        .field("CardRectTransform", &CardData::CardRectTransform, Lua);
}

REFLECT(DragImagePosTool, Component) {
    type.field("cds", &DragImagePosTool::cds, Lua)
        .method("AddVariables", &DragImagePosTool::AddVariables, Lua)
        .method("AddListener", &DragImagePosTool::AddListener, Lua);
}

}  // namespace helvon
