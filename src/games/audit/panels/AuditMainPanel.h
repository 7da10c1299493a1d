#pragma once

// The hub: the player's portrait, name, level, experience, gold, diamonds and tower level, and the doors to every
// pop-up and to the tower.

#include "games/audit/panels/BasePanel.h"
#include "games/audit/stage/AuditFightRole.h"

namespace helvon::DrovicGame {

class AuditMainPanel : public BasePanel {
public:
    void Show() override;
    void UpdatePlayerInfo();
    void RefreshGold();
    void RefreshDiamond();
    // The level and the share of its experience.
    void RefreshExp();
    void SetLevel(int level);
    void ShowGuildPanel(int index);
    void PlayerLevelUP();

    Ref<SceneObject> GoldText, DiamondText, NameText, LevelText, ExpText, HeadICon, FightLevelText;
    Ref<SceneObject> PlayerLevelUpEffect;
    Ref<SceneObject> addDiamondBtn, addGoldBtn;
    Ref<SceneObject> buttonAct, buttonSign, buttonShop, buttonRecharge, buttonMail, buttonLine, buttonTask,
        buttonBackPack, buttonEquip, fightTowerButton;
    Ref<SceneObject> buttonArena;  // The endless fight's overlay.
    Ref<SceneObject> Mail_RedPoint;

private:
    void OnCreate() override;
    void ShowTeam();

    bool guideOffered_ = false;
    std::vector<Ref<AuditFightRole>> team_;
};

}  // namespace helvon::DrovicGame
