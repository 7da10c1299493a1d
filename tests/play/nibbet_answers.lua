-- The store's answers by hand, with an SDK that never answers by itself: late, twice, a failure and then the
-- payment, a second pack tapped before the first is answered, and the pack, card, fund and event buttons in turn.
-- Every tap sends its purchase; a success credits the one sent last, once; a failure keeps it for the payment.
local farm = require "nibbet_farm"
local player = farm.player

local store = require "store_answers"
local answer, orders = store.answer, store.orders
local collect, open, close = farm.collect, farm.open, farm.close
local PACK = "ShopPanel/Window/PackArea/Viewport/Content/#%d/Buy"

wait_until("LoginPanel/Play", 20)
wait(0.3)
answer(1)  -- Nothing was bought.
assert(player().Diamonds == 0)

open("Shop", "ShopPanel")
tap("ShopPanel/Window/Tabs/Packs")
wait(0.3)
store.tap_both(PACK:format(1), PACK:format(2))  -- 60 and 360.
answer(1)
collect()
assert(player().Diamonds == 360, "diamonds " .. player().Diamonds)
answer(1)  -- Again.
assert(player().Diamonds == 360 and not visible("RewardPanel"))

-- A time-out reported first, and then the payment.
tap(PACK:format(1))
answer(2)
assert(player().Diamonds == 360 and not visible("RewardPanel"))
answer(1)
collect()
assert(player().Diamonds == 420 and player().RechargeDiamond == 420, "diamonds " .. player().Diamonds)
close("ShopPanel")

-- The card, the fund and the event pack: each answered after its panel has closed, the last one for the last tap.
open("Cards", "MonthlyCardPanel")
tap("MonthlyCardPanel/Window/Silver/Buy")
wait(0.3)
close("MonthlyCardPanel")
answer(1)
assert(player().SliverMonthCardDeadlineTime > 0, "the card was not credited")
open("Fund", "FundPanel")
tap("FundPanel/Window/Buy")
wait(0.3)
close("FundPanel")
open("Event", "ActivityPanel")
tap("ActivityPanel/Window/Third/Buy")
wait(0.3)
close("ActivityPanel")
answer(1)
collect()
assert(player().Diamonds == 420 + 960, "the event pack gave " .. (player().Diamonds - 420))

-- A pack whose answer comes after the app has closed is not known to the new start.
open("Shop", "ShopPanel")
tap("ShopPanel/Window/Tabs/Packs")
wait(0.3)
tap(PACK:format(1))
wait(0.3)
restart()
wait_until("LoginPanel/Play", 20)
wait(0.3)
answer(1)
assert(player().Diamonds == 1380 and not visible("RewardPanel"), "diamonds " .. player().Diamonds)
print("NIBBET answers done with " .. player().Diamonds .. " diamonds")
