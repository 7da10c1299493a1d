/*
 * Builds a canvas with a scrolling list that runs down or across, ready for a test to fill and
 * drag. ZuScrollRect moves the content and ZuLoopDrag puts items on it, and both must refer to the
 * same content object. An item's name tells which row it shows at the moment.
 */
#pragma once

#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "uitoolkit/lists/ZuLoopDrag.h"
#include "uitoolkit/lists/ZuScrollRect.h"

namespace helvon {

// A recycling list in the middle of the screen, whose items are named after the rows that they show.
struct LoopListRig {
    static constexpr float kView = 600;
    // A step is 90.3, so the view of 600 holds about 6.6 rows. At the start, row 6 begins at 541.8
    // and is cut off by the edge.
    static constexpr float kCell = 83.3F;
    static constexpr float kSpacing = 7;
    static constexpr float kStep = kCell + kSpacing;

    explicit LoopListRig(ZuLoopDrag::ArrangeType arrangement) {
        const bool isVertical = arrangement == ZuLoopDrag::ArrangeType::Vertical;
        // The side where row 0 lies: the middle of the top edge, or of the left one.
        const Vector2 edge = isVertical ? Vector2{0.5F, 1} : Vector2{0, 0.5F};
        // Equal anchors make the size delta the real size, and the pivot at the same point keeps
        // that edge in place when the size changes.
        const auto make = [](const char* name, const SceneNode& parent, Vector2 size, Vector2 anchor) {
            const Ref<SceneObject> object = SceneObject::Create(name, parent.GetTransform());
            object->AddComponent<Image>();
            Transform& place = object->GetTransform();
            place.SetAnchorMin(anchor);
            place.SetAnchorMax(anchor);
            place.SetPivot(anchor);
            place.SetSizeDelta(size);
            return object;
        };

        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<EventSystem>();
        const Ref<SceneObject> view = make("List", *canvas, {kView, kView}, {0.5F, 0.5F});
        scroll = view->AddComponent<ZuScrollRect>();
        scroll->vertical = isVertical;
        scroll->horizontal = !isVertical;

        list = view->AddComponent<ZuLoopDrag>();
        list->arrangeType = arrangement;
        list->spacing = kSpacing;
        list->mask = view;
        list->container = make("Content", *view, {kView, kView}, edge);
        scroll->content = list->container->GetTransform();
        // The template can be hidden only after LoadPrefab has set it.
        list->LoadPrefab(make("Item", *canvas, {kCell, kCell}, edge));
        list->itemTemplate->SetActive(false);
        // The name follows the row on every update, which shows when an item is used again for
        // another row.
        list->AddUpdateItemInfo([](Ref<SceneObject> item, int row) { item->SetName(std::to_string(row)); });
    }

    Ref<ZuLoopDrag> list;
    Ref<ZuScrollRect> scroll;
};

}  // namespace helvon
