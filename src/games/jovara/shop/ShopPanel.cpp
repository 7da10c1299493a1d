/*
 * Runs the shop: one list sells props for diamonds, the other sells diamond packs for money.
 * Wire() finds the controls and hides the templates, then OnStart() builds the rows by copying
 * them. A prop row opens the count window, which holds the chosen goods in row_ and the number in
 * _buyCount until the player confirms and Offers settles the purchase. A pack row goes directly to
 * JovaraManager, and its diamonds arrive later, when the purchase is credited.
 */
#include "games/jovara/shop/ShopPanel.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "games/common/Amounts.h"
#include "games/jovara/economy/Offers.h"
#include "games/jovara/panels/CongratulationsPanel.h"
#include "games/jovara/panels/PanelControls.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/panels/TopTip.h"
#include "games/jovara/record/JovaraManager.h"
#include "games/jovara/record/PlayerManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::jovara {
namespace {

constexpr int kOverCap = 10311;
// Recharge ids 1 to 3 are the month cards, which have a pop-up of their own, so the packs start at
// 4.
constexpr int kFirstPack = 4;
constexpr const char* kRowTemplate = "Viewport/Content/ShopItem";

// A missing object or image is passed over, but a null sprite is still set, which clears the
// picture that was there.
void SetPicture(const SceneObject& owner, std::string_view path, std::shared_ptr<Sprite> sprite) {
    const Ref<SceneObject> object = owner.FindChild(path);
    if (const Ref<Image> image = object ? object->GetComponent<Image>() : nullptr) image->SetSprite(std::move(sprite));
}

}  // namespace

void ShopPanel::Show() {
    PanelManager::OpenPop(PanelEnum::ShopPanel);
}

void ShopPanel::Wire() {
    propToggle = Child("Container/Content/ToggleGroup/PropOff").GetComponent<Toggle>();
    rechargeToggle = Child("Container/Content/ToggleGroup/RechargeOff").GetComponent<Toggle>();
    propScrollView = Child("Container/Content/PropScrollView");
    rechargeScrollView = Child("Container/Content/RechargeScrollView");
    // The first row of each list serves as the template. It stays hidden, or it would show up as
    // an extra item with no goods behind it.
    for (const Ref<SceneObject> list : {propScrollView, rechargeScrollView}) list->Child(kRowTemplate).SetActive(false);
    CloseWith(ButtonAt(*this, "Container/Content/CloseBtn"));

    buyNumPanel = Child("buyNumPanel");
    buyNumPanel->SetActive(false);
    const auto hide = [this] { buyNumPanel->SetActive(false); };
    OnClick(ButtonAt(*this, "buyNumPanel/Background/CloseBtn"), hide);
    OnClick(ButtonAt(*this, "buyNumPanel/Content/cancelBtn"), hide);
    // Confirming does not close the window, so the player can buy the same goods again or change
    // the count.
    OnClick(ButtonAt(*this, "buyNumPanel/Content/okBtn"), [this] { onBuyDaoju(); });
    // Each button adds its step to the current count and leaves the limits to SetBuyCount(), so a
    // step of -10 from 3 needs no check here.
    for (const auto& [path, step] :
         {std::pair{"AddBtn", 1}, {"AddTenBtn", 10}, {"ReduceBtn", -1}, {"ReduceTenBtn", -10}})
        OnClick(ButtonAt(*this, fmt::format("buyNumPanel/Content/{}", path)),
                [this, step] { SetBuyCount(_buyCount + step); });
    if (const Ref<PlayerManager> players = PlayerManager::Instance())
        Log::Info("我的数据： {}", players->GetPlayer().ToString());
}

// Relies on Wire() having found both lists and hidden their templates. The shop opens on the
// recharge list.
void ShopPanel::OnStart() {
    propScrollView->SetActive(false);
    rechargeScrollView->SetActive(true);
    const auto follow = [this](Ref<Toggle> toggle, Ref<SceneObject> list) {
        if (!toggle) return;
        // Each toggle governs its own list alone: the one switched off hides its list, the one
        // switched on shows its own. The list is captured by value, because the handler outlives
        // this call.
        toggle->onValueChanged.AddListener(this, [this, list](bool on) {
            Click();
            list->SetActive(on);
        });
    };
    follow(propToggle, propScrollView);
    follow(rechargeToggle, rechargeScrollView);
    BuildPropRows();
    BuildRechargeRows();
}

// The copy goes under the template's parent, next to the other rows, and has to be switched on
// because it is copied from a hidden object.
Ref<SceneObject> ShopPanel::NewRow(Ref<SceneObject> list) const {
    const SceneObject& original = list->Child(kRowTemplate);
    const Ref<SceneObject> row = original.Instantiate(original.GetTransform().Parent());
    row->SetActive(true);
    return row;
}

void ShopPanel::BuildPropRows() {
    const Ref<JovaraManager> game = JovaraManager::Instance();
    if (!game) return;
    for (const JovaraPropConf& conf : game->propConfList) {
        const Ref<SceneObject> row = NewRow(propScrollView);
        SetPicture(*row, "Content/ShopIcon/icon", game->ResSprite(conf.getType));
        SetText(*row, "Content/ShopNum", "x" + std::to_string(conf.getCount));
        SetText(*row, "Content/ShopPrice", std::to_string(conf.cost));
        SetText(*row, "Content/ShopName", game->ResName(conf.getType));
        // The handler keeps its own copy of the goods, so a later click does not depend on the
        // list in the manager.
        OnClickAt(*row, "Content/BuyButton", [this, conf] { showBuyNumPanel(conf); });
    }
}

void ShopPanel::BuildRechargeRows() {
    const Ref<JovaraManager> game = JovaraManager::Instance();
    if (!game) return;
    // Runs until RechargeRow() finds nothing, so the ids must follow on without a gap. A list with
    // ids 1 to 9 gives six packs, 4 to 9; one with only the three cards gives none.
    for (int id = kFirstPack; const JovaraRechargeConf* conf = game->RechargeRow(id); ++id) {
        const Ref<SceneObject> row = NewRow(rechargeScrollView);
        // A negative index or one past the sprites leaves the pack without a picture instead of
        // reading outside the vector; the pack can still be bought.
        const bool hasIcon = conf->iconIndex >= 0 && conf->iconIndex < static_cast<int>(dimondsSprites.size());
        SetPicture(*row, "Content/ShopIcon/icon", hasIcon ? dimondsSprites[conf->iconIndex] : nullptr);
        SetText(*row, "Content/ShopNum", "x" + std::to_string(conf->Diamond));
        SetText(*row, "Content/ShopPrice", fmt::format("${}", conf->Dollar));
        SetShown(*row, "Content/BuyButton/Icon", false);  // Paid in money, not in diamonds.
        SetText(*row, "Content/ShopName", ShownName(conf->OrderName));
        const int number = conf->OrderNo;
        OnClickAt(*row, "Content/BuyButton", [number] {
            if (const Ref<JovaraManager> manager = JovaraManager::Instance()) manager->SendPurchase(number);
        });
    }
}

void ShopPanel::showBuyNumPanel(const JovaraPropConf& row) {
    // Must come before SetBuyCount(), which works out the price from row_. The row is copied, as
    // the confirmation comes in a later click.
    row_ = row;
    const Ref<JovaraManager> game = JovaraManager::Instance();
    SetPicture(*buyNumPanel, "Content/LiquidIcon", game ? game->ResSprite(row.getType) : nullptr);
    SetText(*buyNumPanel, "Content/TextArea/name", game ? game->ResName(row.getType) : "");
    buyNumPanel->SetActive(true);
    // Resets the count left from the goods looked at before and writes count and price for the new
    // ones.
    SetBuyCount(1);
}

// The single place where the count changes, so the number shown, the price and the number bought
// agree. At a cost of 30, a count of 3 shows a price of 90; a count outside the limits is first
// brought back by ClampUnits().
void ShopPanel::SetBuyCount(int count) {
    _buyCount = Offers::ClampUnits(count);
    SceneObject& panel = *buyNumPanel;
    SetText(panel, "Content/TextArea/Count", std::to_string(_buyCount));
    SetText(panel, "Content/TextArea/Price", std::to_string(BoundedProduct(row_.cost, _buyCount)));
}

void ShopPanel::onBuyDaoju() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    // The result decides what the player sees: a tip over the cap, nothing from here when diamonds
    // are short, and the congratulation when done. That one shows units times count: goods that
    // come in twos, bought 3 times, show as 6.
    switch (Offers::BuyProps(players->GetPlayer(), row_, _buyCount)) {
        case Offers::Bought::OverCap: return TopTip::Show(Translate(kOverCap));
        case Offers::Bought::TooFewDiamonds: return;
        case Offers::Bought::Done:
            return CongratulationsPanel::Show({row_.getType}, {BoundedProduct(row_.getCount, _buyCount)});
    }
}

// Only the pack pictures come from the scene's data; the other controls are looked up by path in
// Wire(), so renaming an object in the scene means changing its path there.
REFLECT(ShopPanel, JovaraPanel) {
    type.field("dimondsSprites", &ShopPanel::dimondsSprites, Content);
}

}  // namespace helvon::jovara
