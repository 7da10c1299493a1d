#pragma once

namespace helvon::nibbet {

// Each panel object is named after its member.
enum class PanelEnum {
    MainPanel = 1,
    LoginPanel,
    CongratulationsPanel,
    ShopPanel,
    MonthCardPanel,
    FundPanel,
    LogoutPanel,
    ResultPanel,
    ActivityPanel,
    MonthlyCardPanel,
    HandbookPanel,
    GuildPanel,
    PropBuyPanel,
    RewardPanel,
};

}  // namespace helvon::nibbet
