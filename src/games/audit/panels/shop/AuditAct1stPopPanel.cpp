/*
 * Offers three products from the recharge table, ties each Buy button to its purchase and shows
 * which ones are owned. The order of `kProducts` links it all: recharge row n is entry n - 1,
 * which gives the box on screen and the ownership flag.
 */
#include "games/audit/panels/shop/AuditAct1stPopPanel.h"

#include <fmt/format.h>

#include "engine/reflect/Reflect.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kDailyDiamonds = 10252;
constexpr int kFundDiamonds = 10249;

struct Product {
    // `path` is the product's box; `owned` points to a member, so the flag is read from the player
    // at each refresh.
    const char* path;
    bool MyPlayer::* owned;
};

// Recharge rows 1, 2 and 3.
constexpr Product kProducts[] = {{"Box/White", &MyPlayer::isBuyWhiteCard},
                                 {"Box/Yellow", &MyPlayer::isBuyYellowCard},
                                 {"Box/Fund", &MyPlayer::isBuyGrowCard}};

}  // namespace

void AuditAct1stPopPanel::OnCreate() {
    Click("Box/Close", [this] { Hide(); });
    for (int row = 1; row <= 3; ++row) {
        // The row number goes out with the purchase, so reordering `kProducts` alone would make a
        // button buy another box's product.
        Click(std::string(kProducts[row - 1].path) + "/Buy", [row] { Session().SendPurchase(row); });
    }
}

void AuditAct1stPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditAct1stPopPanel);
    // In row order too, as the loop reads entry `row - 1`.
    const std::string descriptions[] = {Translate(kDailyDiamonds, 128), Translate(kDailyDiamonds, 328),
                                        Translate(kFundDiamonds, PlayerStore::kGrowthFundDiamonds)};
    for (int row = 1; row <= 3; ++row) {
        const std::string path = kProducts[row - 1].path;
        const SingleGameRechargeConf* conf = Store().Tables().GetRecharge(row);
        // A missing recharge row blanks the name, price and amount; the description stays.
        SetText(path + "/Name", conf ? conf->ShownName() : "");
        SetText(path + "/Buy/Text", conf ? fmt::format("${}", conf->Dollar) : "");
        SetText(path + "/Gets", conf ? "x" + std::to_string(conf->Diamond) : "");
        SetText(path + "/Desc", descriptions[row - 1]);
    }
    RefreshButtonState();
}

// Buy and Owned are never shown together. Show calls this last; it can also run alone once
// ownership changes.
void AuditAct1stPopPanel::RefreshButtonState() {
    for (const Product& product : kProducts) {
        const bool owned = Player().*product.owned;
        SetShown(std::string(product.path) + "/Buy", !owned);
        SetShown(std::string(product.path) + "/Owned", owned);
    }
}

REFLECT(AuditAct1stPopPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
