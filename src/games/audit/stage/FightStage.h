#pragma once

// The 3D side of one fight: the backdrop that the fight service shows and the fighter models taken for it, given back
// together when the fight is over.

#include <vector>

#include "engine/scene/SceneObject.h"
#include "games/audit/record/MyPlayer.h"
#include "games/audit/stage/AuditFightRole.h"

namespace helvon::DrovicGame {

class FightStage {
public:
    // The models after the pets' and enemy leaders' own: the player's character, boy then girl.
    static constexpr int kHeroModel = 12;
    static int HeroModel(const MyPlayer& player) { return kHeroModel + (player.sex == 2 ? 1 : 0); }
    // Models face -z; this turns one to face along `direction` on the ground.
    static Quaternion Facing(Vector3 direction);

    // Gives back what an earlier fight left and shows a backdrop.
    void Open();
    // A fighter of model `roleId` at that place and turn, still to be born; none for a model that is missing.
    Ref<AuditFightRole> Add(int roleId, Vector3 position, Quaternion rotation, SingleGameFightType type);
    // Gives every fighter back; the backdrop stays.
    void GiveBack();
    void Close();

    std::vector<Ref<AuditFightRole>> roles;
    Ref<SceneObject> backdrop;
};

}  // namespace helvon::DrovicGame
