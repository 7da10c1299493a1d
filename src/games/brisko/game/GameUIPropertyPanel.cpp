/*
 * Shows the prop counts and diamonds from the record and passes taps on to GameUIManager. It keeps
 * no counts of its own, so UpdatePropertyNumberUI must run after the record changes.
 */
#include "games/brisko/game/GameUIPropertyPanel.h"

#include <array>
#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/hub/GlobalManager.h"

namespace helvon::brisko {
namespace {

void SetCount(const Ref<Text>& label, int count) {
    if (label) label->SetText(std::to_string(count));
}

const GameDataManager& Record() {
    return GlobalManager::Instance()->Record();
}

}  // namespace

// Registers only if GameUIManager already exists; otherwise its updates do not reach this bar.
void GameUIPropertyPanel::OnCreate() {
    if (GameUIManager* screens = GameUIManager::Instance())
        screens->gameUIPropertyPanel = Ref<GameUIPropertyPanel>(this);
}

void GameUIPropertyPanel::UpdatePropertyNumberUI() {
    const GameDataManager& record = Record();
    // The position is the item id, so the order matters: 2 hammer, 3 refresh, 4 bomb. Ids 0 and 1
    // have no label, and SetCount skips them. An id above 4 would read past the end, so a new item
    // needs a place here.
    const std::array<Ref<Text>, 5> labels{nullptr, nullptr, hammerNumberText, refreshNumberText, bombNumberText};
    for (const auto& [id, count] : record.GetPropertyList())
        SetCount(labels[static_cast<size_t>(id)], count);  // By item id; the bar shows no revives.
    SetCount(diamondsText, record.diamondsNumber);
}

// Stops at an empty count before GameUIManager is asked, which checks the count again with its
// other conditions.
void GameUIPropertyPanel::OnHammerButtonClick() {
    if (Record().hammerPropertyNumber > 0) GameUIManager::Instance()->OnHammerButtonClick();
}

void GameUIPropertyPanel::OnBombButtonClick() {
    if (Record().bombPropertyNumber > 0) GameUIManager::Instance()->OnBombButtonClick();
}

void GameUIPropertyPanel::OnRefreshButtonClick() {
    if (Record().refreshPropertyNumber > 0) GameUIManager::Instance()->OnRefreshButtonClick();
}

REFLECT(GameUIPropertyPanel, Component) {
    type.field("bombNumberText", &GameUIPropertyPanel::bombNumberText, Content)
        .field("hammerNumberText", &GameUIPropertyPanel::hammerNumberText, Content)
        .field("refreshNumberText", &GameUIPropertyPanel::refreshNumberText, Content)
        .field("diamondsText", &GameUIPropertyPanel::diamondsText, Content)
        .method("OnHammerButtonClick", &GameUIPropertyPanel::OnHammerButtonClick, Content)
        .method("OnBombButtonClick", &GameUIPropertyPanel::OnBombButtonClick, Content)
        .method("OnRefreshButtonClick", &GameUIPropertyPanel::OnRefreshButtonClick, Content);
}

}  // namespace helvon::brisko
