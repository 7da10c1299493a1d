/*
 * Makes a copy of a template for each floating text, sets its label, and lets a task raise it and
 * destroy it. Each float has its own task, so several can run at once.
 */
#include "games/brisko/game/TGameEffectManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/world/tween/Tweens.h"
#include "games/brisko/game/TGameManager.h"

namespace helvon::brisko {
namespace {

// The rise is the same for any duration, so a shorter float moves faster: 70 in 3 seconds, or in
// 0.9 for the board's praise.
constexpr float kFloatRise = 70;

}  // namespace

void TGameEffectManager::OnStart() {
    if (TGameManager* board = TGameManager::Instance()) board->tgameEffectManager = Ref<TGameEffectManager>(this);
}

// The parent is this object's own transform, so the point must be in its coordinates.
void TGameEffectManager::ShowScoreNumberEffects(Vector2 at, int score) {
    Float(scoreNumberEffect, &GetTransform(), at, "+" + std::to_string(score), effectTime);
}

void TGameEffectManager::Float(const Ref<SceneObject>& effect, const Ref<Transform>& parent, Vector2 at,
                               const std::string& text, float seconds) {
    if (!effect) return;
    const Ref<SceneObject> made = effect->Instantiate(parent);
    made->SetActive(true);
    made->GetTransform().SetAnchoredPosition(at);
    const Ref<ScoreNumberEffectModel> model = made->GetComponent<ScoreNumberEffectModel>();
    // Templates without the model component, or with its label unset, use the first Text found in
    // the copy.
    const Ref<Text> label =
        model && model->scoreNumberText ? model->scoreNumberText : made->GetComponentInChildren<Text>();
    if (label) label->SetText(text);
    StartTask(FloatAway(made, seconds));
}

Task TGameEffectManager::FloatAway(Ref<SceneObject> effect, float seconds) {
    Transform& place = effect->GetTransform();
    // The anchors stay, so the local position moves as the anchored one does.
    Tweens::Move(&place, place.LocalPosition() + Vector3{0, kFloatRise, 0}, seconds);
    co_await Seconds(seconds);
    // The copy may have been destroyed during the wait, so it is checked again.
    if (effect) Destroy(effect);
}

REFLECT(TGameEffectManager, Component) {
    type.field("effectTime", &TGameEffectManager::effectTime, Content)
        .field("scoreNumberEffect", &TGameEffectManager::scoreNumberEffect, Content);
}

REFLECT(ScoreNumberEffectModel, Component) {
    type.field("scoreNumberText", &ScoreNumberEffectModel::scoreNumberText, Content);
}

}  // namespace helvon::brisko
