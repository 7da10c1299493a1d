#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Ref.h"
#include "engine/world/animation/AnimationClip.h"

namespace helvon {

class Animation;
class Button;
class SceneObject;
class XUMU_AniEvent;
class XuMuUI;

// A story cut-scene "JQ7": the player "JuQing2", not yet active, with its timeline beside "JuQingCamera", and a cast of
// two members that stand in the scene: "Hero", who has the clips "idle" and "wave", and "Lamp", who has none. The
// overlay is made first, as a cut-scene earlier in the run would have left it. Needs a world.
struct StoryCutscene {
    StoryCutscene();

    // Starts the cut-scene with that timeline under its name.
    void Play(std::vector<AnimationEvent> events = {}, const std::string& clip = "event_7_2") const;

    Ref<XuMuUI> overlay;
    Ref<Button> skip;
    Ref<SceneObject> parent;
    Ref<Animation> cameraAnim;
    Ref<Animation> logic;
    Ref<SceneObject> hero;
    Ref<Animation> heroAnim;
    Ref<SceneObject> lamp;
    Ref<SceneObject> playerObject;
    Ref<XUMU_AniEvent> player;
};

}  // namespace helvon
