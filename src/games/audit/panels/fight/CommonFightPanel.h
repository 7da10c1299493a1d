#pragma once

// The overlay of a turn-based fight: both sides' names, levels, hit-point bars and pets, the fight's name and a
// running clock, over the models that fight on the backdrop behind it. It follows the fight through the fight's two
// events while it is shown. Opened from the hub's tower figure it also leaves the endless chain of fights.

#include "engine/core/Event.h"
#include "games/audit/panels/BasePanel.h"
#include "games/audit/stage/AuditTBFight.h"

namespace helvon {
class Image;
}

namespace helvon::DrovicGame {

struct CommonFightRoleInfo {
    std::string playerName;
    int Level = 0;
    std::string iconName;  // Of the Head pictures.
};

struct CommonFightInfo {
    CommonFightRoleInfo playerInfo;
    CommonFightRoleInfo enemyInfo;
    std::string fightName;
};

class CommonFightPanel : public BasePanel {
public:
    void ShowWithInfo(CommonFightInfo info);
    // The endless chain of turn-based fights through the enemy list, until the player leaves.
    void StartGameFight();
    // Names, levels and portraits of the player and of an enemy row's leading pet at `addLevel` extra levels.
    static CommonFightInfo InfoOf(int enemyId, int addLevel, std::string fightName);

    CommonFightInfo FightInfo;

    Ref<SceneObject> playerIcon, enemyIcon;
    Ref<SceneObject> playerName, enemyName;
    Ref<SceneObject> playerLevel, enemyLevel;
    Ref<SceneObject> playerSliderValue, enemySliderValue;
    Ref<SceneObject> timeText, fightName;
    Ref<Image> playerSlider, enemySlider;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnShow() override;
    void OnRoleHPChanged(const FightRoleHPChangedArgs& args);
    void OnEndFight();
    void OnUpdateTime();

    bool endless_ = false;
    bool clockRuns_ = false;
    float startTime = 0;
    int shownSecond_ = -1;
    Subscription hpChanged_;
    Subscription fightEnded_;
};

}  // namespace helvon::DrovicGame
