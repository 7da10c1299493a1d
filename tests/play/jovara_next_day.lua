-- A later day: the card gives its reward again with fewer days left, or, once its days are over, is for sale again;
-- the claimed bag stays claimed. JOVARA_DAYS_LEFT says how many days the card should have.

local common = require "jovara_common"
local CARD = "MonthlyCardPanel/Container/Content/MonthlyCards/Card1/"
local days_left = tonumber(os.getenv("JOVARA_DAYS_LEFT"))

wait_until("LoginPanel", 10)
local before = tonumber(text("LoginPanel/Diamonds/Text"))
tap("LoginPanel/Doors/CardBtn")
wait_until("MonthlyCardPanel", 2)
if days_left == 0 then
  assert(visible(CARD .. "buyBtn") and not visible(CARD .. "getBtn"), "a card that is over can still be claimed")
  assert(not visible(CARD .. "cardType/haveDayText"))
else
  local shown = text(CARD .. "cardType/haveDayText")
  assert(shown:find(tostring(days_left)), shown)
  tap(CARD .. "getBtn")
  wait_until("CongratulationsPanel", 5)
  tap("CongratulationsPanel/Container/GetBtn")
  assert(visible(CARD .. "getAlready"))
  assert(tonumber(text("LoginPanel/Diamonds/Text")) == before + 20)
end
common.look("cards-later")
tap("MonthlyCardPanel/Container/Background/CloseBtn")
tap("LoginPanel/Doors/GiftBtn")
wait_until("ActivityPanel/Container/Content/rewards/Bag1/getAlready", 2)
