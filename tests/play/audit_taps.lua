-- Taps on what stands over the hub's scene: a pop-up's window and dimmer, the tower's panel and the arena take them,
-- and the tower's figure behind starts no fight. Empty lists say that they are empty, where the player sees it.
local s = require "audit_steps"
local press, look = s.press, s.look

s.boot()
enter("CreateRolePanel/Card/PanelInput/NameInput", "Ann")
press("CreateRolePanel/Card/PanelInput/Confirm")
wait_until("AuditMainSecPanel/Tower", 5)
-- A quick pair of taps on the guide's last step opens the first work and then starts it; it asks to pay for no level.
press("AuditGuild1stPopPanel/NormalPanel/buttonTouch")
wait_until("AuditGuild1stPopPanel/NormalPanel/buttonTouch", 5)
local pointer = point("AuditGuild1stPopPanel/NormalPanel/buttonTouch")
tap(pointer)
wait(0.15)
tap(pointer)
wait(0.2)
assert(not visible("AuditToo1stPopPanel"), "the second tap asked for gold")
assert(not visible("AuditTas1stPopPanel/Box/List/Viewport/Content/Row1/Start"))
press("AuditTas1stPopPanel/Box/Close")

press("AuditMainSecPanel/Menu/Equip")
assert(seen("AuditEquip1stPopPanel/Box/NoEquipText"))
look("gear-empty")
press("AuditEquip1stPopPanel/Box/Close")
press("AuditMainSecPanel/Bag")
assert(seen("AuditBP1stPopPanel/Box/NoEquipText"))
press("AuditBP1stPopPanel/Box/Tabs/Pets")
assert(seen("AuditBP1stPopPanel/Box/NoEquipText"))  -- Every pet fights.
look("bag-empty")
press("AuditBP1stPopPanel/Box/Close")

-- The tower's figure stands there while the hub's camera has not moved.
local figure = { 360, 700 }
local function untouched(screen)
  tap(figure)
  wait(0.5)
  assert(not visible("CommonFightPopPanel"), "a tap over the " .. screen .. " started a fight")
end
press("AuditMainSecPanel/Menu/Shop")
assert(visible("AuditMainSecPanel/Top/Name") and not seen("AuditMainSecPanel/Top/Name"))  -- Under the dimmer.
untouched("shop")
tap({ 360, 1240 })  -- The dimmer above the window.
wait(0.5)
assert(not visible("CommonFightPopPanel"))
-- Scrolling the shop's list leaves the hub's scene where it was.
local camera = find("MainScene/Camera").transform
local z = camera.localPosition.z
drag("AuditShopPopPanel/Box/List/Viewport/Content/Row3", "AuditShopPopPanel/Box/List/Viewport/Content/Row1")
drag({ 600, 640 }, { 300, 640 }, { 100, 640 })
assert(camera.localPosition.z == z, camera.localPosition.z)
press("AuditShopPopPanel/Box/Close")
press("AuditMainSecPanel/Tower")
untouched("tower")
assert(s.number("FightTowerPanel/Top/Tries") == 10)
-- The tower has its own ways into the shop and to diamonds, and each round shows its enemy.
assert(seen("FightTowerPanel/Map/Round1/Boss"))
press("FightTowerPanel/ShopButton")
assert(visible("AuditShopPopPanel/Box"))
press("AuditShopPopPanel/Box/Close")
press("FightTowerPanel/Top/Diamonds/Add")
assert(visible("AuditVip1stPopPanel/Box"))
look("tower-store")
-- Diamonds bought from the tower show in its top row at once.
local bought = s.number("AuditVip1stPopPanel/Box/List/Viewport/Content/Row1/Diamonds")
press("AuditVip1stPopPanel/Box/List/Viewport/Content/Row1/Buy")
wait_until("PurchaseSheet/Box/Confirm", 5)
tap("PurchaseSheet/Box/Confirm")
wait_until(function() return not visible("AuditVip1stPopPanel/Waiting") end, 5)
press("AuditVip1stPopPanel/Box/Close")
assert(s.number("FightTowerPanel/Top/Diamonds/Text") == bought, text("FightTowerPanel/Top/Diamonds/Text"))
look("tower")
press("FightTowerPanel/Top/Back")
press("AuditMainSecPanel/Arena")
wait(1)
untouched("arena")
press("AuditArenaPopPanel/Top/Leave")

-- On the hub itself the figure answers.
tap(figure)
wait_until("CommonFightPopPanel/Top/Leave", 5)
press("CommonFightPopPanel/Top/Leave")

-- Started again in the same process, on a clock that starts again too, the buttons answer at once.
restart()
s.boot()
press("AuditMainSecPanel/Menu/Shop")
assert(visible("AuditShopPopPanel/Box"), "the click of the run before holds the buttons back")
