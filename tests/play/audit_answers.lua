-- The SDK's purchase answers late, twice, or for nothing asked, while the run's SDK itself never answers: one
-- purchase awaits its answer at a time, and each answer credits what awaits it, once.
local s = require "audit_steps"
local press = s.press

s.boot()
enter("CreateRolePanel/Card/NameInput", "Ann")
press("CreateRolePanel/Card/Confirm")
wait_until("AuditMainSecPanel/Tower", 5)
press("AuditGuild1stPopPanel/NormalPanel/buttonTouch")
press("AuditGuild1stPopPanel/NormalPanel/buttonTouch")
press("AuditTas1stPopPanel/Box/Close")

local sdk = find("Main"):GetComponent("SDKManager")
local function answer(result)
  sdk:ReceiveMsgFromSDK(('{"enSDKType":"enSDKType_Pelko","enSDKOperateType":"6","enSDKOperateResult":"%d"}'):format(result))
  wait(0.2)
end
local rows = "AuditVip1stPopPanel/Box/List/Viewport/Content/Row"
local function gets(row) return s.number(rows .. row .. "/Diamonds") end

answer(1)  -- Nothing was bought.
assert(s.diamonds() == 0)

press("AuditMainSecPanel/Top/Diamonds/Add")
local first = gets(1)
press(rows .. "1/Buy")
assert(visible("AuditVip1stPopPanel/Waiting"))
wait(11)  -- The waiting mark gives up; the purchase still awaits its answer.
assert(not visible("AuditVip1stPopPanel/Waiting"))
press(rows .. "2/Buy")  -- Refused: the first still awaits, and the tip says so.
assert(visible("AuditToo1stPopPanel/Box") and text("AuditToo1stPopPanel/Box/Text") ~= "")
s.look("purchase-awaits")
wait(11)
press("AuditVip1stPopPanel/Box/Close")
press("AuditMainSecPanel/Cards")
press("AuditAct1stPopPanel/Box/White/Buy")  -- The monthly card too.
press("AuditAct1stPopPanel/Box/Close")
answer(1)  -- Late, for the first.
answer(1)  -- And again.
assert(s.diamonds() == first, text("AuditMainSecPanel/Top/Diamonds/Text"))

press("AuditMainSecPanel/Top/Diamonds/Add")
press(rows .. "2/Buy")
answer(2)
answer(1)  -- After the refusal.
press("AuditVip1stPopPanel/Box/Close")
assert(s.diamonds() == first, text("AuditMainSecPanel/Top/Diamonds/Text"))
press("AuditMainSecPanel/Cards")
local card = s.number("AuditAct1stPopPanel/Box/White/Gets")
press("AuditAct1stPopPanel/Box/White/Buy")
answer(1)
assert(visible("AuditAct1stPopPanel/Box/White/Owned"))
press("AuditAct1stPopPanel/Box/Close")
assert(s.diamonds() == first + card, text("AuditMainSecPanel/Top/Diamonds/Text"))

-- A sign-in or start-up answered again, by another account or as a failure, changes no one's record.
sdk:ReceiveMsgFromSDK('{"enSDKType":"enSDKType_Pelko","enSDKOperateType":"2","enSDKOperateResult":"1","accountid":"bob"}')
sdk:ReceiveMsgFromSDK('{"enSDKType":"enSDKType_Pelko","enSDKOperateType":"2","enSDKOperateResult":"2"}')
sdk:ReceiveMsgFromSDK('{"enSDKType":"enSDKType_Pelko","enSDKOperateType":"1","enSDKOperateResult":"1"}')
sdk:ReceiveMsgFromSDK('not an answer')
wait(1)
assert(visible("AuditMainSecPanel/Tower") and text("AuditMainSecPanel/Top/Name") == "Ann")
assert(s.diamonds() == first + card)

-- A card's mail that comes while the mail pop-up stands empty after a deletion shows and can be collected.
press("AuditMainSecPanel/Cards")
press("AuditAct1stPopPanel/Box/Yellow/Buy")
press("AuditAct1stPopPanel/Box/Close")
press("AuditMainSecPanel/Menu/Mail")
press("AuditMai1stPopPanel/Box/DelAll")
local none = text("AuditMai1stPopPanel/Box/Detail/Text")
local before = s.diamonds()
answer(1)
wait(1.5)
assert(text("AuditMai1stPopPanel/Box/Detail/Text") ~= none, none)
press("AuditMai1stPopPanel/Box/Get")
press("AuditMai1stPopPanel/Box/Close")
assert(s.diamonds() > before + 680, text("AuditMainSecPanel/Top/Diamonds/Text"))
