-- Opens the screen that AUDIT_SCREEN names, says so, and stays there until the app is killed; "check" looks at what
-- the next start finds instead.
local s = require "audit_steps"
local press = s.press
local screen = os.getenv("AUDIT_SCREEN") or "check"

local function stay()
  print("on the screen " .. screen)
  wait(3600)
  error("the app was not killed on the screen " .. screen)
end

s.boot()
if screen == "create" then stay() end
s.to_hub()

local opens = {
  hub = function() end,
  shop = function() press("AuditMainSecPanel/Menu/Shop") end,
  -- A purchase that awaits its answer when the app dies.
  purchase = function()
    press("AuditMainSecPanel/Recharge")
    press("AuditVip1stPopPanel/Box/List/Viewport/Content/Row1/Buy")
    wait_until("PurchaseSheet/Box/Confirm", 5)
  end,
  mail = function() press("AuditMainSecPanel/Menu/Mail") end,
  sign = function() press("AuditMainSecPanel/Menu/Sign") end,
  lineup = function()
    press("AuditMainSecPanel/Menu/Lineup")
    press("AuditLin1stPopPanel/Box/List/Viewport/Content/Row4/AddCard")
  end,
  bag = function() press("AuditMainSecPanel/Bag") end,
  cards = function() press("AuditMainSecPanel/Cards") end,
  tries = function()
    press("AuditMainSecPanel/Tower")
    press("FightTowerPanel/Top/AddTry")
    press("BuyCountPopPanel/Box/JiaOneBtn")
  end,
  tower = function()
    press("AuditMainSecPanel/Tower")
    press("FightTowerPanel/Map/Round1")
    wait(2)
  end,
  arena = function()
    press("AuditMainSecPanel/Arena")
    wait(3)
  end,
  works = function()
    press("AuditMainSecPanel/Menu/Works")
    press("AuditTas1stPopPanel/Box/List/Viewport/Content/Row1/Start")
  end,
  endless = function()
    tap({ 360, 700 })
    wait_until("CommonFightPopPanel/Top/Leave", 5)
    wait(2)
  end,
}
if opens[screen] then
  opens[screen]()
  stay()
end

-- The role was made before the first kill after it; its gift mail came with it, a fight cut short used no try, and
-- a purchase cut short credited nothing.
assert(text("AuditMainSecPanel/Top/Name") == "Ann")
assert(s.diamonds() == 0, text("AuditMainSecPanel/Top/Diamonds/Text"))
press("AuditMainSecPanel/Menu/Mail")
assert(visible("AuditMai1stPopPanel/Box/List/Viewport/Content/Row2"))
press("AuditMai1stPopPanel/Box/Close")
press("AuditMainSecPanel/Tower")
assert(s.number("FightTowerPanel/Top/Tries") == 10, text("FightTowerPanel/Top/Tries"))
