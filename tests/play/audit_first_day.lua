-- A new player's first day: a role, the sign-in, the mails, purchases, the lineup, gear, a work and the tower.
local s = require "audit_steps"
local press, look = s.press, s.look

s.boot()
look("create")
enter("CreateRolePanel/Card/PanelInput/NameInput", "Ann")
press("CreateRolePanel/Card/Girl")
press("CreateRolePanel/Card/PanelInput/Confirm")
wait_until("AuditMainSecPanel/Tower", 5)
assert(text("AuditMainSecPanel/Top/Name") == "Ann")

-- The guide points at the works, then opens the first of them.
wait_until("AuditGuild1stPopPanel/NormalPanel/buttonTouch", 5)
look("guide")
press("AuditGuild1stPopPanel/NormalPanel/buttonTouch")
look("guide-work")
press("AuditGuild1stPopPanel/NormalPanel/buttonTouch")
assert(not visible("AuditGuild1stPopPanel"))
assert(visible("AuditTas1stPopPanel/Box/List/Viewport/Content/Row1/Start"))
press("AuditTas1stPopPanel/Box/Close")
look("hub")
-- The hub's scene slides sideways under a drag, and no further than its ends.
local camera = find("MainScene/Camera").transform
drag({ 560, 780 }, { 360, 780 }, { 160, 780 })
assert(camera.localPosition.z == 16, camera.localPosition.z)
for _ = 1, 3 do drag({ 100, 780 }, { 350, 780 }, { 620, 780 }) end
assert(camera.localPosition.z == -405, camera.localPosition.z)
look("hub-far")
drag({ 560, 780 }, { 400, 780 }, { 249, 780 })
assert(camera.localPosition.z == -94, camera.localPosition.z)
-- The figure in sight stands for the equipment, and a tap on it opens that pop-up. The hub's camera sees as high on
-- every screen, so the figure stands as far up the screen on each.
tap({ screen_size().x / 2, screen_size().y * 700 / 1280 })
wait_until("AuditEquip1stPopPanel/Box/Close", 5)
press("AuditEquip1stPopPanel/Box/Close")

-- The sign-in pays 1000 diamonds on the first day, once.
press("AuditMainSecPanel/Menu/Sign")
look("sign-in")
press("AuditLog1stPopPanel/Box/Sign")
assert(visible("AuditLog1stPopPanel/Box/Signed") and not visible("AuditLog1stPopPanel/Box/Sign"))
assert(visible("AuditLog1stPopPanel/Box/Days/Day1/Done"))
-- What was obtained shows for a moment over the pop-up, and then goes.
assert(text("HuoDeWuPinTiShiPanel/WuPinXiangItem(Clone)/ScrollRect/GridContent/Row1/DaoJuPrefab/Count") == "x1000")
look("signed")
wait(1.2)
assert(not visible("HuoDeWuPinTiShiPanel"))
press("AuditLog1stPopPanel/Box/Close")
assert(s.diamonds() == 1000, text("AuditMainSecPanel/Top/Diamonds/Text"))

-- Two mails await a new player; the gift holds 88 diamonds.
press("AuditMainSecPanel/Menu/Mail")
look("mail")
press("AuditMai1stPopPanel/Box/GetAll")
assert(not visible("AuditMai1stPopPanel/Box/Get"))
look("mail-collected")
press("AuditMai1stPopPanel/Box/Close")
assert(s.diamonds() == 1088)

-- Diamonds through the SDK: one accepted, one refused.
press("AuditMainSecPanel/Top/Diamonds/Add")
look("store")
press("AuditVip1stPopPanel/Box/List/Viewport/Content/Row1/Buy")
-- The waiting mark stands at the foot of the store's box, on a screen of any height. The rows lie 142 apart.
local box, card = point("AuditVip1stPopPanel/Box"), point("AuditVip1stPopPanel/Waiting/Card")
local unit = (point("AuditVip1stPopPanel/Box/List/Viewport/Content/Row1").y
  - point("AuditVip1stPopPanel/Box/List/Viewport/Content/Row2").y) / 142
assert(card.y - 55 * unit >= box.y - 500 * unit, "the waiting mark stands below the store's box")
wait_until("PurchaseSheet/Box/Confirm", 5)
tap("PurchaseSheet/Box/Confirm")
wait_until(function() return not visible("AuditVip1stPopPanel/Waiting") end, 5)
press("AuditVip1stPopPanel/Box/List/Viewport/Content/Row2/Buy")
wait_until("PurchaseSheet/Box/Cancel", 5)
tap("PurchaseSheet/Box/Cancel")
wait_until(function() return not visible("AuditVip1stPopPanel/Waiting") end, 5)
press("AuditVip1stPopPanel/Box/Close")
assert(s.diamonds() == 1148, text("AuditMainSecPanel/Top/Diamonds/Text"))

-- Gold from the shop, then a sword, which goes into use.
press("AuditMainSecPanel/Menu/Shop")
look("shop")
press("AuditShopPopPanel/Box/List/Viewport/Content/Row1/Buy")
assert(visible("AuditShopPopPanel/Box/List/Viewport/Content/Row1/Bought"))
drag("AuditShopPopPanel/Box/List/Viewport/Content/Row7", "AuditShopPopPanel/Box/List/Viewport/Content/Row1")
wait(1)
look("shop-gear")
press("AuditShopPopPanel/Box/List/Viewport/Content/Row11/Buy")
press("AuditShopPopPanel/Box/Close")
assert(s.gold() == 4200 and s.diamonds() == 648, text("AuditMainSecPanel/Top/Gold/Text"))
press("AuditMainSecPanel/Menu/Equip")
press("AuditEquip1stPopPanel/Box/List/Viewport/Content/Row1/Use")
assert(visible("AuditEquip1stPopPanel/Box/List/Viewport/Content/Row1/Unload"))
look("gear")
press("AuditEquip1stPopPanel/Box/Close")

-- The lineup: the third pet rests, then comes back a level higher.
press("AuditMainSecPanel/Menu/Lineup")
look("lineup")
-- Pets have names in the player's language.
local slots = "AuditLin1stPopPanel/Box/List/Viewport/Content/Row"
local adds = "AuditLin1stPopPanel/Box/AddCardPanel/List/Viewport/Content/Row"
local function rest(slot)
  press(slots .. slot .. "/BgWeapon/ClickInfoArea")
  press(slots .. slot .. "/BgWeapon/NotGoFightBtn")
end
local first = text(slots .. "1/BgWeapon/Name")
assert(first:find(SDKManager.LoginResult.language == "cn" and "火花" or "Ember", 1, true), first)
rest(3)
assert(text("AuditLin1stPopPanel/Box/Count") == "2/6" and visible(slots .. "3/AddCard"))
press(slots .. "3/AddCard")
look("lineup-add")
press(adds .. "1/ButtonGoFight")
assert(visible("AuditLin1stPopPanel/Box/AddCardPanel/AllFightText"))
press("AuditLin1stPopPanel/Box/AddCardPanel/ButtonClose")
press(slots .. "3/BgWeapon/Up")
assert(text("AuditLin1stPopPanel/Box/Count") == "3/6")
press("AuditLin1stPopPanel/Box/Close")
assert(s.gold() == 3900)

-- The backpack shows the gear not in use and the pets that rest.
press("AuditMainSecPanel/Bag")
assert(seen("AuditBP1stPopPanel/Box/NoEquipText"))  -- The sword is in use.
press("AuditBP1stPopPanel/Box/Tabs/Pets")
assert(seen("AuditBP1stPopPanel/Box/NoEquipText"))  -- Every pet fights.
press("AuditBP1stPopPanel/Box/Close")

-- The guide opened the first work, free; at level 1 its cycle pays 80 gold.
press("AuditMainSecPanel/Menu/Works")
press("AuditTas1stPopPanel/Box/List/Viewport/Content/Row1/Start")
look("works")
wait(21)
-- At rest again, the work shows its cycle's length beside its start button.
assert(seen("AuditTas1stPopPanel/Box/List/Viewport/Content/Row1/Time"))
assert(visible("AuditTas1stPopPanel/Box/List/Viewport/Content/Row1/Start"))
press("AuditTas1stPopPanel/Box/Close")
assert(s.gold() == 3980, text("AuditMainSecPanel/Top/Gold/Text"))

-- The tower: round 1-1 is won; with every pet resting, 1-2 is lost.
press("AuditMainSecPanel/Tower")
look("tower")
-- A line leads from each round to the next: lit from the open round 1-1, grey from each round still locked.
local line = "FightTowerPanel/Map/LineGroup/L"
local function lit(k) return seen(line .. k) and not visible(line .. k .. "/Gray") end
assert(lit(1), "the line from the open round is grey")
for k = 2, 9 do assert(seen(line .. k .. "/Gray"), "the line from locked round " .. k .. " is not grey") end
press("FightTowerPanel/Map/Round1")
look("fight")
-- The overlay follows the models' blows: the enemy's side loses hit points while the clock runs.
local full = text("CommonFightPopPanel/Enemy/Hp/Text")
assert(full:match("^%((%d+)/%1%)$"), full)
wait_until(function() return text("CommonFightPopPanel/Enemy/Hp/Text") ~= full end, 10)
assert(text("CommonFightPopPanel/Top/Turn"):match("^00:00:0%d$"), text("CommonFightPopPanel/Top/Turn"))
wait_until("FightResultPopPanel/Win", 60)
assert(not visible("FightResultPopPanel/Lose"))
assert(text("FightResultPopPanel/Win/AtlasText/DungeonName") ~= "")
look("won")
-- A tap on the window closes it as one on the background does.
press("FightResultPopPanel/Win/Trophy")
assert(not visible("FightResultPopPanel"))
assert(visible("FightTowerPanel/Map/Round1/Cleared"))
assert(lit(1) and lit(2) and seen(line .. "3/Gray"), "the lines do not follow the won round")
press("FightTowerPanel/Top/Back")
press("AuditMainSecPanel/Menu/Lineup")
for slot = 1, 3 do rest(slot) end
assert(text("AuditLin1stPopPanel/Box/Count") == "0/6")
press("AuditLin1stPopPanel/Box/Close")
press("AuditMainSecPanel/Tower")
press("FightTowerPanel/Map/Round2")
wait_until("FightResultPopPanel/Lose", 60)
-- A lost fight shows only its own part.
assert(not visible("FightResultPopPanel/Win"))
look("lost")
tap({ 40, 40 })  -- The background, far from the window.
wait(0.2)
assert(not visible("FightResultPopPanel"))
assert(visible("FightTowerPanel/Map/Round2"))
assert(text("FightTowerPanel/Top/Tries"):find("8"))
-- Two more tries, for 100 and 200 diamonds.
press("FightTowerPanel/Top/AddTry")
press("BuyCountPopPanel/Box/JiaOneBtn")
press("BuyCountPopPanel/Box/JiaOneBtn")
assert(text("BuyCountPopPanel/Box/total/count") == "300" and text("BuyCountPopPanel/Box/Count/CurNumText") == "2")
look("buy-tries")
press("BuyCountPopPanel/Box/ConfirmBtn")
assert(text("FightTowerPanel/Top/Tries"):find("10"))
assert(s.number("FightTowerPanel/Top/Diamonds/Text") == 353)  -- 5 came with the first win.
press("FightTowerPanel/Top/Back")
press("AuditMainSecPanel/Bag")
assert(visible("AuditBP1stPopPanel/Box/PetsPanel/Viewport/Content/Row3"))
look("backpack")
press("AuditBP1stPopPanel/Box/Close")
press("AuditMainSecPanel/Menu/Lineup")
press(slots .. "1/AddCard")
for _ = 1, 3 do press(adds .. "1/ButtonGoFight") end
press("AuditLin1stPopPanel/Box/AddCardPanel/ButtonClose")
assert(text("AuditLin1stPopPanel/Box/Count") == "3/6")
press("AuditLin1stPopPanel/Box/Close")

-- The arena: endless real-time fights until the player leaves; each win counts an enemy beaten.
press("AuditMainSecPanel/Arena")
wait(3)
look("arena")
wait_until(function() return s.number("AuditArenaPopPanel/Top/Wins") >= 1 end, 120)
look("arena-won")
press("AuditArenaPopPanel/Top/Leave")
assert(visible("AuditMainSecPanel/Tower") and not visible("AuditArenaPopPanel"))

-- The growth fund, bought through the SDK, shows as owned.
local before = s.diamonds()
press("AuditMainSecPanel/Cards")
look("cards")
press("AuditAct1stPopPanel/Box/Fund/Buy")
wait_until("PurchaseSheet/Box/Confirm", 5)
tap("PurchaseSheet/Box/Confirm")
wait_until("AuditAct1stPopPanel/Box/Fund/Owned", 5)
assert(visible("AuditAct1stPopPanel/Box/White/Buy"))
look("fund-owned")
press("AuditAct1stPopPanel/Box/Close")
assert(s.diamonds() == before + 980, text("AuditMainSecPanel/Top/Diamonds/Text"))
