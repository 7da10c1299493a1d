-- The SDK's purchase answers late, twice, or for nothing asked, while the run's SDK itself never answers: every
-- purchase is sent, and a success credits the one sent last, once; a failure leaves it to the payment that may follow.
local s = require "audit_steps"
local store = require "store_answers"
local press = s.press
local answer, orders = store.answer, store.orders

s.boot()
enter("CreateRolePanel/Card/PanelInput/NameInput", "Ann")
press("CreateRolePanel/Card/PanelInput/Confirm")
wait_until("AuditMainSecPanel/Tower", 5)
press("AuditGuild1stPopPanel/NormalPanel/buttonTouch")
press("AuditGuild1stPopPanel/NormalPanel/buttonTouch")
press("AuditTas1stPopPanel/Box/Close")

local sdk = find("Main"):GetComponent("SDKManager")
local rows = "AuditVip1stPopPanel/Box/List/Viewport/Content/Row"
local function gets(row) return s.number(rows .. row .. "/Diamonds") end

answer(1)  -- Nothing was bought.
assert(s.diamonds() == 0)

-- A second row tapped before the first is answered is sent too, and starts the waiting mark's ten seconds again.
press("AuditMainSecPanel/Top/Diamonds/Add")
local first, second = gets(1), gets(2)
local before = orders()
press(rows .. "1/Buy")
assert(visible("AuditVip1stPopPanel/Waiting"))
wait(6)
press(rows .. "2/Buy")
assert(orders() == before + 2, "orders " .. before .. " then " .. orders())
wait(6)
assert(visible("AuditVip1stPopPanel/Waiting"), "the second tap did not start the wait again")
wait(5)  -- No answer comes: the mark gives up by itself, and the rows take taps again.
assert(not visible("AuditVip1stPopPanel/Waiting"))
assert(seen(rows .. "1/Buy"), "something stands over the rows")
s.look("purchase-unanswered")
answer(1)  -- Late, for the second.
answer(1)  -- And again.
assert(s.diamonds() == second, text("AuditMainSecPanel/Top/Diamonds/Text"))

-- A store that reports a failure, a time-out say, and then the payment.
press(rows .. "1/Buy")
answer(2)
assert(not visible("AuditVip1stPopPanel/Waiting"))
assert(s.diamonds() == second)
answer(1)
assert(s.diamonds() == second + first, text("AuditMainSecPanel/Top/Diamonds/Text"))
press("AuditVip1stPopPanel/Box/Close")

-- The monthly card, with no waiting mark: its answer comes after the pop-up is closed.
press("AuditMainSecPanel/Cards")
local card = s.number("AuditAct1stPopPanel/Box/White/Gets")
press("AuditAct1stPopPanel/Box/White/Buy")
press("AuditAct1stPopPanel/Box/Close")
answer(1)
press("AuditMainSecPanel/Cards")
assert(visible("AuditAct1stPopPanel/Box/White/Owned"))
press("AuditAct1stPopPanel/Box/Close")
assert(s.diamonds() == second + first + card, text("AuditMainSecPanel/Top/Diamonds/Text"))

-- A sign-in or start-up answered again, by another account or as a failure, changes no one's record.
sdk:ReceiveMsgFromSDK('{"enSDKType":"enSDKType_Pelko","enSDKOperateType":"2","enSDKOperateResult":"1","accountid":"bob"}')
sdk:ReceiveMsgFromSDK('{"enSDKType":"enSDKType_Pelko","enSDKOperateType":"2","enSDKOperateResult":"2"}')
sdk:ReceiveMsgFromSDK('{"enSDKType":"enSDKType_Pelko","enSDKOperateType":"1","enSDKOperateResult":"1"}')
sdk:ReceiveMsgFromSDK('not an answer')
wait(1)
assert(visible("AuditMainSecPanel/Tower") and text("AuditMainSecPanel/Top/Name") == "Ann")
assert(s.diamonds() == second + first + card)

-- A card's mail that comes while the mail pop-up stands empty after a deletion shows and can be collected.
press("AuditMainSecPanel/Cards")
press("AuditAct1stPopPanel/Box/Yellow/Buy")
press("AuditAct1stPopPanel/Box/Close")
press("AuditMainSecPanel/Menu/Mail")
press("AuditMai1stPopPanel/Box/DelAll")
local none = text("AuditMai1stPopPanel/Box/Detail/Text")
local mailed = s.diamonds()
answer(1)
wait(1.5)
assert(text("AuditMai1stPopPanel/Box/Detail/Text") ~= none, none)
press("AuditMai1stPopPanel/Box/Get")
press("AuditMai1stPopPanel/Box/Close")
assert(s.diamonds() > mailed + 680, text("AuditMainSecPanel/Top/Diamonds/Text"))

-- A row whose answer comes after the app has closed is not known to the new start.
local owned = s.diamonds()
press("AuditMainSecPanel/Top/Diamonds/Add")
press(rows .. "1/Buy")
restart()
s.boot()
answer(1)
assert(s.diamonds() == owned, text("AuditMainSecPanel/Top/Diamonds/Text"))
