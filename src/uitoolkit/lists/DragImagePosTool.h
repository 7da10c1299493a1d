#pragma once

// A lineup of six cards on six places, numbered from 1. A card that is dragged onto another place trades with the
// card there. The cards are the children "Cards/Card1" to "Cards/Card6", and are then named after their places.

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "script/LuaFunction.h"

namespace helvon {

class CardData : public Object {
public:
    int CardPositionNum = 0;
    Ref<Transform> CardRectTransform;
};

class DragImagePosTool : public Component {
public:
    // Positions are measured in the canvas's child "GuiCamera/PopPanel".
    void AddVariables(SceneObject& canvas, SceneObject& dragLayer, SceneObject& restLayer,
                      const std::vector<Ref<SceneObject>>& slots);
    // Hears the old and the new place of the dragged card after each trade.
    void AddListener(LuaFunction listener) { mLuaFunction = std::move(listener); }

    std::vector<std::shared_ptr<CardData>> cds;

private:
    void OnStart() override;
    void OnUpdate() override;

    void Pick();
    void Drop();
    static void Move(CardData& card, int place, Vector2 position);

    Ref<Transform> space_;
    Ref<Transform> dragLayer_;
    Ref<Transform> restLayer_;
    std::vector<Ref<Transform>> slots_;
    std::shared_ptr<CardData> dragged_;
    Vector2 pointer_;
    Vector2 pickedAt_;
    LuaFunction mLuaFunction;
};

}  // namespace helvon
