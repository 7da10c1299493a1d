#include "games/brisko/menu/MainUIManager.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/records/KeepFiles.h"
#include "games/brisko/shop/Economy.h"

namespace helvon::brisko {
namespace {

MainUIManager* theMenu = nullptr;

constexpr const char* kItemSprites[] = {"", "revive", "hammer", "refresh", "bomb", "", "", "", "diamonds"};

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string PriceText(const ShopRow& row) {
    if (row.forMoney) return fmt::format("{}{:.2f}", row.currency, row.unitPrice);
    return std::to_string(DiamondPrice(row, 1));
}

}  // namespace

MainUIManager* MainUIManager::Instance() {
    return theMenu;
}

void MainUIManager::OnCreate() {
    theMenu = this;
}

void MainUIManager::OnDestroy() {
    if (theMenu == this) theMenu = nullptr;
}

void MainUIManager::OnStart() {
    if (shopPanel) shopPanel->SetActive(false);
    const bool resumable = KeepFiles::IsResumable();
    SetText(startButtonText, resumable ? "Continue" : "Play");
    if (newGameButton) newGameButton->SetActive(resumable);
    FillShop();
    GiveDailyRevive();
}

void MainUIManager::OnUpdate() {
    const GlobalManager* hub = GlobalManager::Instance();
    if (!hub) return;
    const PlayerRecord& record = const_cast<GlobalManager*>(hub)->Record();
    SetText(backLifeNumberText, std::to_string(record.backLifePropertyNumber));
    SetText(historyScoreText, std::to_string(record.historyMostHighScore));
    SetText(diamondsnumberText, std::to_string(record.diamondsNumber));
    SetText(hammerNumberText, std::to_string(record.hammerPropertyNumber));
    SetText(bombNumberText, std::to_string(record.bombPropertyNumber));
    SetText(refreshNumberText, std::to_string(record.refreshPropertyNumber));
}

void MainUIManager::GiveDailyRevive() {
    GlobalManager* hub = GlobalManager::Instance();
    PlayerRecord& record = hub->Record();
    const std::string today = Time::Now().Format("%Y-%m-%d");
    if (record.lastEverydayGetBackLifeTime == today) return;
    record.lastEverydayGetBackLifeTime = today;
    const std::vector<int> capped = GrantProps(record, {{1, 1}}, hub->Tables());
    hub->SaveRecord();
    hub->ShowTip(capped.empty() ? "Daily gift: a free revive!" : hub->CappedTip(capped));
}

void MainUIManager::OnStartButtonClick() {
    GlobalManager* hub = GlobalManager::Instance();
    if (!KeepFiles::IsResumable()) hub->InitGameDataForNewStart();
    hub->LoadScene(GlobalManager::kGame);
}

void MainUIManager::OnNewGameButtonClick() {
    GlobalManager* hub = GlobalManager::Instance();
    KeepFiles::SetResumable(false);
    hub->InitGameDataForNewStart();
    hub->LoadScene(GlobalManager::kGame);
}

void MainUIManager::OnShopButtonClick() {
    if (shopPanel) shopPanel->SetActive(true);
}

void MainUIManager::OnCloseShopButtonClick() {
    if (shopPanel) shopPanel->SetActive(false);
}

void MainUIManager::FillShop() {
    if (!shopList || !shopItem) return;
    const BriskoTables& tables = GlobalManager::Instance()->Tables();
    for (size_t index = 0; index < tables.shop.size(); ++index) {
        const ShopRow& row = tables.shop[index];
        const Ref<SceneObject> item = shopItem->Instantiate(shopList);
        item->SetName("Item" + std::to_string(index));
        item->SetActive(true);
        const Transform& place = item->GetTransform();
        if (const Ref<Transform> name = place.Find("Name"))
            name->GetComponent<Text>()->SetText(row.id == 8 ? fmt::format("{} ×{}", row.name, row.count) : row.name);
        if (const Ref<Transform> icon = place.Find("Icon"))
            if (const auto sprite = Assets::Resource<Sprite>(std::string("brisko/") + kItemSprites[row.id]))
                icon->GetComponent<Image>()->SetSprite(sprite);
        if (const Ref<Transform> buy = place.Find("Buy")) {
            if (const Ref<Transform> label = buy->Find("Text")) label->GetComponent<Text>()->SetText(PriceText(row));
            if (const Ref<Transform> gem = buy->Find("Gem")) gem->GetObject().SetActive(!row.forMoney);
            buy->GetComponent<Button>()->onClick.AddListener(
                Ref<SceneNode>(this), [this, index] { Buy(GlobalManager::Instance()->Tables().shop[index]); });
        }
    }
}

void MainUIManager::Buy(const ShopRow& row) {
    GlobalManager* hub = GlobalManager::Instance();
    if (row.forMoney) return hub->SendPurchase(row);
    std::vector<int> capped;
    if (!BuyWithDiamonds(hub->Record(), row, 1, hub->Tables(), capped)) return hub->ShowTip("Not enough diamonds");
    hub->SaveRecord();
    hub->ShowTip(capped.empty() ? "Bought " + row.name : hub->CappedTip(capped));
}

REFLECT(MainUIManager, Component) {
    type.field("backLifeNumberText", &MainUIManager::backLifeNumberText, Content)
        .field("historyScoreText", &MainUIManager::historyScoreText, Content)
        .field("diamondsnumberText", &MainUIManager::diamondsnumberText, Content)
        .field("hammerNumberText", &MainUIManager::hammerNumberText, Content)
        .field("bombNumberText", &MainUIManager::bombNumberText, Content)
        .field("refreshNumberText", &MainUIManager::refreshNumberText, Content)
        .field("startButtonText", &MainUIManager::startButtonText, Content)
        .field("newGameButton", &MainUIManager::newGameButton, Content)
        .field("shopPanel", &MainUIManager::shopPanel, Content)
        .field("shopList", &MainUIManager::shopList, Content)
        .field("shopItem", &MainUIManager::shopItem, Content)
        .method("OnStartButtonClick", &MainUIManager::OnStartButtonClick, Content)
        .method("OnNewGameButtonClick", &MainUIManager::OnNewGameButtonClick, Content)
        .method("OnShopButtonClick", &MainUIManager::OnShopButtonClick, Content)
        .method("OnCloseShopButtonClick", &MainUIManager::OnCloseShopButtonClick, Content);
}

}  // namespace helvon::brisko
