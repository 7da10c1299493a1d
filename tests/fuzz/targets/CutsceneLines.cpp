#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "fuzz/FuzzTarget.h"
#include "presentation/cutscene/XUMU_AniEvent.h"
#include "presentation/cutscene/XuMuUI.h"
#include "support/Stepping.h"
#include "support/StoryCutscene.h"

namespace helvon {

// Lines of the cut-scene language, one to a line of the input, as a clip's events would hand them to the player of a
// story cut-scene. A few frames run after each line, so that what lasts (delays, moves, time ramps) runs too. A bad
// line is logged and changes nothing; an exception record or a crash is a fault. "Scene" lines are passed over:
// loading a scene is not the player's work.
HELVON_FUZZ_TARGET(CutsceneLines) {
    FuzzWorld();
    std::string thrown;
    const LogHook hook([&](const LogRecord& record) {
        if (record.type == LogType::Exception && thrown.empty()) thrown = record.message;
    });

    const StoryCutscene scene;
    scene.Play();
    for (const std::string& line : Split(input, '\n')) {
        if (!scene.player) break;  // An "Exit" line may end the cut-scene.
        if (line.starts_with("Scene")) continue;
        scene.player->Commond(line);
        StepFrames(3);
    }

    // The next input starts from a clean scene and an unscaled clock.
    for (const Ref<SceneObject>& object : {scene.parent, scene.hero, scene.lamp})
        if (object) DestroyImmediate(object);
    if (scene.overlay) DestroyImmediate(Ref<SceneObject>(&scene.overlay->GetObject()));
    Time::SetTimeScale(1);
    StepFrames(1);
    if (!thrown.empty()) FuzzFault("a cut-scene line left an exception record: " + thrown);
}

}  // namespace helvon
