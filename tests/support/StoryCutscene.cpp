/*
 * Builds a small cut-scene out of bare objects: the overlay, a camera with its animation, two cast
 * members and the player that ties them together. Everything is set up while the player's object
 * is inactive; Play then adds the timeline and activates it. The clips have only a length and
 * events, so a test sees the effects of the events without any animated movement.
 */
#include "support/StoryCutscene.h"

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/world/animation/Animation.h"
#include "presentation/cutscene/XUMU_AniEvent.h"
#include "presentation/cutscene/XuMuUI.h"

namespace helvon {
namespace {

Ref<XuMuUI> MakeOverlay() {
    const Ref<SceneObject> root = SceneObject::Create("XuMuUI");
    // The root stays inactive until its texts, its button and the XuMuUI are all in place, so the
    // overlay never goes live with parts missing.
    root->SetActive(false);
    // Walks down the path and creates only the steps that are not there yet, so "Detail/Text" and
    // "Detail/Text (1)" end up under one "Detail".
    const auto part = [&](const std::string& path) {
        Ref<Transform> parent = root->GetTransform();
        for (const std::string& name : Split(path, '/')) {
            const Ref<SceneObject> found = parent->GetObject().FindChild(name);
            parent = found ? found->GetTransform() : SceneObject::Create(name, parent)->GetTransform();
        }
        return Ref<SceneObject>(&parent->GetObject());
    };
    for (const char* text : {"Bottom/Text", "Center/Text", "Detail/Text", "Detail/Text (1)", "Detail/Text (2)",
                             "Detail/Text (5)", "Detail/Text (7)"})
        part(text)->AddComponent<Text>();
    part("Top/Skip")->AddComponent<Button>();
    const Ref<XuMuUI> overlay = root->AddComponent<XuMuUI>();
    root->SetActive(true);
    return overlay;
}

std::shared_ptr<AnimationClip> CutsceneClip(float length, std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->events = std::move(events);
    return clip;
}

}  // namespace

StoryCutscene::StoryCutscene() : overlay(MakeOverlay()) {
    // The overlay is made in the initializer list, so its button can be looked up here.
    skip = overlay->GetObject().FindChild("Top/Skip")->GetComponent<Button>();
    parent = SceneObject::Create("JQ7");
    const Ref<SceneObject> camera = SceneObject::Create("JuQingCamera", parent->GetTransform());
    camera->AddComponent<Camera>();
    cameraAnim = camera->AddComponent<Animation>();
    // Ten seconds, the same length that Play gives to the timeline.
    cameraAnim->AddClip(CutsceneClip(10), "JQ7_camera");
    hero = SceneObject::Create("Hero");
    heroAnim = hero->AddComponent<Animation>();
    heroAnim->AddClip(CutsceneClip(1), "idle");
    heroAnim->AddClip(CutsceneClip(1), "wave");
    lamp = SceneObject::Create("Lamp");
    playerObject = SceneObject::Create("JuQing2", parent->GetTransform());
    // Comes before the components are added, so that the player does not go live before its fields
    // are filled and its timeline is there.
    playerObject->SetActive(false);
    logic = playerObject->AddComponent<Animation>();
    player = playerObject->AddComponent<XUMU_AniEvent>();
    // The lists for the cast go by index, with Hero at 0 and Lamp at 1, so Hero has the position
    // (1, 0, 4), a quarter turn about y and twice the size. A change to the cast must touch them
    // all.
    player->AllObject = {nullptr, nullptr};
    player->ModeName = {"Hero_Scene", "Lamp_Scene"};
    player->Pos = {{1, 0, 4}, {-2, 1, 3}};
    player->Rotation = {{0, 90, 0}, {0, 0, 0}};
    player->Scale = {{2, 2, 2}, {1, 1, 1}};
    player->Ani = {"idle", ""};
    player->ShowFalg = {true, false};
    player->Dialogue = {"501", "502"};
    player->m_CenterContent = {"Chapter one"};
}

void StoryCutscene::Play(std::vector<AnimationEvent> events, const std::string& clip) const {
    // The clip has to be in place before the next line activates the player. The events are moved
    // into it, as the clip owns them from here on.
    logic->AddClip(CutsceneClip(10, std::move(events)), clip);
    playerObject->SetActive(true);
}

}  // namespace helvon
