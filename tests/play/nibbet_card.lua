-- A month card bought while its pop-up shows: once the purchase is credited the row says that the card is owned and
-- until when, and offers the claim instead of a second purchase. The SDK accepts every purchase.

local farm = require "nibbet_farm"
local ROW = "MonthlyCardPanel/Window/Silver/"

wait_until("LoginPanel/Play", 20)
wait(0.3)
tap("LoginPanel/Menu/Cards")
wait_until("MonthlyCardPanel", 3)
wait(0.2)
assert(visible(ROW .. "Buy") and not visible(ROW .. "Until"), "a card never bought shows as owned")
tap(ROW .. "Buy")
wait_until(function() return farm.player().SliverMonthCardDeadlineTime > 0 end, 5)
wait(0.2)
farm.look("card-bought")
assert(not visible(ROW .. "Buy"), "the card that runs is offered again")
assert(visible(ROW .. "Claim") and visible(ROW .. "Days"), "the card that runs offers no claim")
assert(visible(ROW .. "Until"), "the row does not say until when the card is owned")
print("NIBBET card " .. text(ROW .. "Until") .. " | " .. text(ROW .. "Days"))
