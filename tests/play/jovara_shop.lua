-- The economy: props bought with diamonds in the quantity pop-up, diamonds and a month card bought through the
-- payment sheet (one refused, one confirmed), the card's daily claim and the first recharge bag.

local common = require "jovara_common"
local ROW = "ShopPanel/Container/Content/%s/Viewport/Content/#%d/Content/"
local NUMBER = "ShopPanel/buyNumPanel/Content/"

local function diamonds() return tonumber(text("LoginPanel/Diamonds/Text")) end
local function collect(expected)
  wait_until("CongratulationsPanel", 5)
  local count = text("CongratulationsPanel/Container/Icons/#1/count")
  assert(count == expected, "the reward shows " .. count)
  common.look("congratulations")
  tap("CongratulationsPanel/Container/GetBtn")
  wait(0.2)
end

common.finish_tutorial()
assert(diamonds() == 100)

-- Two hammers for 60 diamonds.
tap("LoginPanel/Doors/ShopBtn")
tap("ShopPanel/Container/Content/ToggleGroup/PropOff")
tap(ROW:format("PropScrollView", 1) .. "BuyButton")
wait_until("ShopPanel/buyNumPanel", 2)
tap(NUMBER .. "ReduceBtn")
assert(text(NUMBER .. "TextArea/Count") == "1", "the quantity went below 1")
tap(NUMBER .. "AddTenBtn")
common.look("quantity-11")
assert(text(NUMBER .. "TextArea/Price") == "330", text(NUMBER .. "TextArea/Price") .. " for " .. text(NUMBER .. "TextArea/Count"))
tap(NUMBER .. "okBtn")
assert(visible("TopTip"), "22 hammers passed the cap")
tap(NUMBER .. "ReduceTenBtn")
tap(NUMBER .. "AddBtn")
common.look("quantity")
tap(NUMBER .. "okBtn")
collect("x2")
assert(diamonds() == 40, "the hammers cost " .. (100 - diamonds()))
tap(NUMBER .. "cancelBtn")

-- A pack of 100 diamonds: refused once, then bought.
tap("ShopPanel/Container/Content/ToggleGroup/RechargeOff")
common.look("shop-diamonds")
tap(ROW:format("RechargeScrollView", 1) .. "BuyButton")
wait_until("PurchaseSheet/Box/Cancel", 5)
tap("PurchaseSheet/Box/Cancel")
wait(0.5)
assert(not visible("CongratulationsPanel") and diamonds() == 40, "a refused purchase paid out")
tap(ROW:format("RechargeScrollView", 1) .. "BuyButton")
wait_until("PurchaseSheet/Box/Confirm", 5)
tap("PurchaseSheet/Box/Confirm")
collect("x100")
assert(diamonds() == 140)
tap("ShopPanel/Container/Content/CloseBtn")

-- The copper card, and its first daily reward.
local CARD = "MonthlyCardPanel/Container/Content/MonthlyCards/Card1/"
tap("LoginPanel/Doors/CardBtn")
wait_until(CARD .. "buyBtn", 2)
tap(CARD .. "buyBtn")
wait_until("PurchaseSheet/Box/Confirm", 5)
tap("PurchaseSheet/Box/Confirm")
collect("x60")
assert(visible(CARD .. "getBtn") and not visible(CARD .. "buyBtn"), "the card did not become active")
assert(text(CARD .. "cardType/haveDayText"):find("30"))
tap(CARD .. "getBtn")
collect("x20")
assert(visible(CARD .. "getAlready") and not visible(CARD .. "getBtn"), "the card could be claimed twice")
common.look("cards")
tap("MonthlyCardPanel/Container/Background/CloseBtn")
assert(diamonds() == 220, "diamonds " .. diamonds())

-- 160 diamonds bought open the first bag.
local BAG = "ActivityPanel/Container/Content/rewards/Bag1/"
tap("LoginPanel/Doors/GiftBtn")
wait_until(BAG .. "getBtn", 2)
assert(visible("ActivityPanel/Container/Content/rewards/Bag2/CostBtn"))
tap(BAG .. "getBtn")
collect("x2")
assert(visible(BAG .. "getAlready") and not visible(BAG .. "getBtn"))
common.look("bags")
tap("ActivityPanel/Container/Content/CloseBtn")
