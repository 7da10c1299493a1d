-- The store's answers by hand, with an SDK that never answers by itself: late, twice, a failure and then the
-- payment, a second pack tapped before the first is answered, a card and a bag in turn, and an answer after a
-- restart. Every tap sends its purchase; a success credits the one sent last, once; a failure keeps it.
local common = require "jovara_common"
local ROW = "ShopPanel/Container/Content/RechargeScrollView/Viewport/Content/#%d/Content/BuyButton"
local CARD = "MonthlyCardPanel/Container/Content/MonthlyCards/Card1/"
local BAG = "ActivityPanel/Container/Content/rewards/Bag3/"

local store = require "store_answers"
local answer, orders = store.answer, store.orders
local function diamonds() return tonumber(text("LoginPanel/Diamonds/Text")) end
local function collect(expected)
  wait_until("CongratulationsPanel", 5)
  local count = text("CongratulationsPanel/Container/Icons/#1/count")
  assert(count == expected, "the reward shows " .. count)
  tap("CongratulationsPanel/Container/GetBtn")
  wait(0.2)
end

common.finish_tutorial()
assert(diamonds() == 100)
answer(1)  -- Nothing was bought.
assert(diamonds() == 100 and not visible("CongratulationsPanel"))

tap("LoginPanel/Doors/ShopBtn")
tap("ShopPanel/Container/Content/ToggleGroup/RechargeOff")
wait(0.3)
store.tap_both(ROW:format(1), ROW:format(2))  -- 100 and 550.
answer(1)
collect("x550")
answer(1)  -- Again.
assert(diamonds() == 650 and not visible("CongratulationsPanel"), "diamonds " .. diamonds())

-- A time-out reported first, and then the payment.
tap(ROW:format(1))
answer(2)
assert(diamonds() == 650 and not visible("CongratulationsPanel"))
answer(1)
collect("x100")
assert(diamonds() == 750, "diamonds " .. diamonds())
tap("ShopPanel/Container/Content/CloseBtn")

-- The card and then a bag, both tapped before any answer: the answer is for the bag, once its panel has closed.
tap("LoginPanel/Doors/CardBtn")
wait_until(CARD .. "buyBtn", 2)
tap(CARD .. "buyBtn")
wait(0.3)
tap("MonthlyCardPanel/Container/Background/CloseBtn")
wait(0.3)
tap("LoginPanel/Doors/GiftBtn")
wait_until(BAG .. "CostBtn", 2)
tap(BAG .. "CostBtn")
wait(0.3)
tap("ActivityPanel/Container/Content/CloseBtn")
wait(0.3)
answer(1)
collect("x1200")
assert(diamonds() == 1950, "diamonds " .. diamonds())
tap("LoginPanel/Doors/CardBtn")
wait_until(CARD .. "buyBtn", 2)
assert(visible(CARD .. "buyBtn"), "the card came with the bag's answer")
tap("MonthlyCardPanel/Container/Background/CloseBtn")
wait(0.3)

-- A pack whose answer comes after the app has closed is not known to the new start.
tap("LoginPanel/Doors/ShopBtn")
tap("ShopPanel/Container/Content/ToggleGroup/RechargeOff")
wait(0.3)
tap(ROW:format(1))
wait(0.3)
restart()
wait_until("LoginPanel", 20)
wait(0.5)
answer(1)
assert(diamonds() == 1950 and not visible("CongratulationsPanel"), "diamonds " .. diamonds())
print("JOVARA answers done with " .. diamonds() .. " diamonds")
