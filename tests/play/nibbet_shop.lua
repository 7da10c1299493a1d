-- Buying and every kind of reward: the daily gift, a prop bought with gold, a pack, a month card, the fund and the
-- recharge event. The SDK accepts every purchase.

local farm = require "nibbet_farm"
local player = farm.player

local collect, open, close = farm.collect, farm.open, farm.close

wait_until("LoginPanel/Play", 20)
wait(0.3)

-- Monday's gift: gold and two sticks, once a day.
open("Gift", "RewardPanel")
collect(2)
assert(player().Coins == 120000 and player().Stick == 2, "the gift gave " .. player().Coins)
tap("LoginPanel/Menu/Gift")
wait_until("TopTip", 2)
assert(player().Coins == 120000)

open("Shop", "ShopPanel")
farm.look("shop")
tap("ShopPanel/Window/PropArea/Viewport/Content/#1/Buy")
wait_until("PropBuyPanel", 3)
tap("PropBuyPanel/Window/Plus")
assert(text("PropBuyPanel/Window/Price/Text") == "20000")
farm.look("buy")
tap("PropBuyPanel/Window/Confirm")
collect()
assert(player().Coins == 100000 and player().Stick == 4 and player().PurchaseStick == 1, "the sticks cost " .. player().Coins)
tap("PropBuyPanel/Window/Cancel")

tap("ShopPanel/Window/Tabs/Packs")
wait(0.3)
farm.look("packs")
tap("ShopPanel/Window/PackArea/Viewport/Content/#1/Buy")
collect()
assert(player().Diamonds == 1060 and player().RechargeDiamond == 60, "the pack gave " .. player().Diamonds)
close("ShopPanel")

open("Cards", "MonthlyCardPanel")
tap("MonthlyCardPanel/Window/Silver/Buy")
wait(0.5)
assert(player().SliverMonthCardDeadlineTime > 0, "the card was not bought")
close("MonthlyCardPanel")
open("Cards", "MonthlyCardPanel")
farm.look("cards")
tap("MonthlyCardPanel/Window/Silver/Claim")
collect(3)
assert(player().Diamonds == 1080 and player().Coins == 102005, "the card gave " .. player().Coins)
assert(visible("MonthlyCardPanel/Window/Silver/Done") and not visible("MonthlyCardPanel/Window/Silver/Claim"))
close("MonthlyCardPanel")

open("Fund", "FundPanel")
farm.look("fund")
tap("FundPanel/Window/Rows/#1/Claim")
collect()
assert(player().Diamonds == 1180, "the fund gave " .. player().Diamonds)
assert(visible("FundPanel/Window/Rows/#1/Done"))
tap("FundPanel/Window/Buy")
collect()
assert(player().Diamonds == 1720)
close("FundPanel")

-- The packs and the fund have bought 600 diamonds, which is past the first package's value.
open("Event", "ActivityPanel")
farm.look("event")
assert(not visible("ActivityPanel/Window/First/Buy"))
tap("ActivityPanel/Window/First/Claim")
collect(2)
assert(player().Stick == 9 and player().Coins == 122005, "the event gave " .. player().Coins)
tap("ActivityPanel/Window/Third/Buy")
collect()
assert(player().Diamonds == 2680 and player().RechargeDiamond == 1560, "the event pack counted " .. player().RechargeDiamond)
-- The package bought is shown as bought, with its claim, and is not offered again.
assert(visible("ActivityPanel/Window/Third/Claim") and not visible("ActivityPanel/Window/Third/Buy"),
  "the package bought is offered again")
close("ActivityPanel")

open("Handbook", "HandbookPanel")
farm.look("handbook")
close("HandbookPanel")
open("Rules", "GuildPanel")
farm.look("rules")
close("GuildPanel")
print("NIBBET shop done with " .. player().Diamonds .. " diamonds")
