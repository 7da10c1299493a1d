#include "games/brisko/game/PropertyManager.h"

#include "engine/reflect/Reflect.h"
#include "games/brisko/board/Board.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/game/TGameManager.h"
#include "games/brisko/hub/GlobalManager.h"

namespace helvon::brisko {
namespace {

GameDataManager& Record() {
    return GlobalManager::Instance()->Record();
}

CurrentGamingData& Game() {
    return Record().currentGamingData;
}

// The screens follow a prop armed, disarmed or spent.
void ShowChange() {
    if (GameUIManager* screens = GameUIManager::Instance()) screens->ShowModes();
}

}  // namespace

PropertyManager* PropertyManager::Instance() {
    const GlobalManager* hub = GlobalManager::Instance();
    return hub ? hub->propertyManager.Get() : nullptr;
}

void PropertyManager::OnCreate() {
    if (GlobalManager* hub = GlobalManager::Instance()) hub->propertyManager = Ref<PropertyManager>(this);
}

void PropertyManager::HammerProperty() {
    if (!Game().IsCanUseProperty()) return;
    IsBombClick = false;
    IsHammerClick = true;
}

void PropertyManager::BombProperty() {
    if (!Game().IsCanUseProperty()) return;
    IsHammerClick = false;
    IsBombClick = true;
}

void PropertyManager::CancelBombProperty() {
    if (!bombPending_) IsBombClick = false;
}

void PropertyManager::CancelAll() {
    IsHammerClick = false;
    CancelBombProperty();
}

bool PropertyManager::RefreshProperty() {
    // While the queue still moves from the last advance nothing drops, and nothing is spent: a second tap, or a tap
    // right after a placement, would otherwise cost a refresh for nothing.
    if (!Game().IsCanUseProperty() || !TGameManager::Instance()->GetBoard().DropFirstNumber()) return false;
    --Record().refreshPropertyNumber;
    Spent();
    return true;
}

void PropertyManager::UseOn(int piece) {
    Board& board = TGameManager::Instance()->GetBoard();
    if (IsHammerClick) {
        IsHammerClick = false;
        --Record().hammerPropertyNumber;
        board.DestroyFiveCornersByList({piece});
        Spent();
        return;
    }
    if (!IsBombClick || bombPending_) return;  // Presses during the bomb's half second are refused.
    bombPending_ = true;
    board.OnUseBomb(piece, [this](bool blasted) {
        bombPending_ = false;
        // A piece that left the board within the half second takes nothing with it: the bomb stays armed.
        if (!blasted) return ShowChange();
        IsBombClick = false;
        --Record().bombPropertyNumber;
        Spent();
    });
}

void PropertyManager::HammerOnFrame() {
    // Also while the frame is still on its way to the piece, when nothing goes.
    TGameManager::Instance()->GetBoard().DestroyFiveCornersByPlacedFramePostion();
    IsHammerClick = false;
    --Record().hammerPropertyNumber;
    Spent();
}

void PropertyManager::Spent() {
    Game().TotalPropertyUseNumberPerLevelMinus1();
    // A prop changes the record and the board together; a close right after it keeps both or neither.
    TGameManager::Instance()->SaveGameDataInGaming();
    ShowChange();
    if (GameUIManager* screens = GameUIManager::Instance()) screens->UpdatePropertyNumberUI();
}

REFLECT(PropertyManager, Component) {
    type.field("IsHammerClick", &PropertyManager::IsHammerClick).field("IsBombClick", &PropertyManager::IsBombClick);
}

}  // namespace helvon::brisko
