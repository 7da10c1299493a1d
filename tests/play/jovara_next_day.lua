-- The day after: the card gives its reward again, with one day less, and the claimed bag stays claimed.

local common = require "jovara_common"
local CARD = "MonthlyCardPanel/Container/Content/MonthlyCards/Card1/"

wait_until("LoginPanel", 10)
local before = tonumber(text("LoginPanel/Diamonds/Text"))
tap("LoginPanel/Doors/CardBtn")
wait_until(CARD .. "getBtn", 2)
assert(text(CARD .. "cardType/haveDayText"):find("29"), text(CARD .. "cardType/haveDayText"))
tap(CARD .. "getBtn")
wait_until("CongratulationsPanel", 5)
tap("CongratulationsPanel/Container/GetBtn")
assert(visible(CARD .. "getAlready"))
tap("MonthlyCardPanel/Container/Background/CloseBtn")
assert(tonumber(text("LoginPanel/Diamonds/Text")) == before + 20)
tap("LoginPanel/Doors/GiftBtn")
wait_until("ActivityPanel/Container/Content/rewards/Bag1/getAlready", 2)
