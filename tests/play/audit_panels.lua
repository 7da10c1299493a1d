-- Each door of the hub opens its pop-up, whose dimmer takes a tap without closing it or reaching the hub, and whose
-- close button, tapped twice, closes it and leaves the hub; a doubled tap on the sign-in and on the tries' purchase
-- counts once.
local s = require "audit_steps"
local press, look = s.press, s.look

s.boot()
-- A doubled tap on a choice keeps it.
tap("CreateRolePanel/Card/Girl")
tap("CreateRolePanel/Card/Girl")
wait(0.2)
assert(visible("CreateRolePanel/Card/Girl/Light") and not visible("CreateRolePanel/Card/Boy/Light"))
assert(visible("CreateRolePanel/Card/Boy/Dark") and visible("CreateRolePanel/Card/Girl/Mark"))
s.to_hub()

local doors = {
  { "Menu/Sign", "AuditLog1stPopPanel" }, { "Menu/Mail", "AuditMai1stPopPanel" },
  { "Menu/Shop", "AuditShopPopPanel" }, { "Menu/Lineup", "AuditLin1stPopPanel" },
  { "Menu/Equip", "AuditEquip1stPopPanel" }, { "Menu/Works", "AuditTas1stPopPanel" },
  { "Top/Gold/Add", "AuditShopPopPanel" }, { "Top/Diamonds/Add", "AuditVip1stPopPanel" },
  { "Recharge", "AuditVip1stPopPanel" }, { "Cards", "AuditAct1stPopPanel" }, { "Bag", "AuditBP1stPopPanel" },
}
local function shown_pops()
  local open = {}
  for _, name in ipairs(children("Canvas/GuiCamera/PopPanel")) do
    if name ~= "AuditToo1stPopPanel" then open[#open + 1] = name end
  end
  return open
end
for _, door in ipairs(doors) do
  local button, pop = "AuditMainSecPanel/" .. door[1], door[2]
  press(button)
  assert(visible(pop .. "/Box"), door[1] .. " opened nothing")
  tap({ 360, 1250 })  -- The dimmer, above the window.
  wait(0.3)
  local open = shown_pops()
  assert(#open == 1 and open[1] == pop, door[1] .. ": " .. table.concat(open, ", "))
  local close = point(pop .. "/Box/Close")
  tap(close)
  tap(close)
  wait(0.3)
  assert(not visible(pop), pop .. " stayed open")
  -- The second tap may open what stands under the close button; the hub is there below it.
  for _, other in ipairs(shown_pops()) do
    if visible(other .. "/Box/Close") then press(other .. "/Box/Close") end
  end
  assert(visible("AuditMainSecPanel/Tower") and #shown_pops() == 0, door[1] .. " left " .. table.concat(shown_pops(), ", "))
end

-- Signing in with a doubled tap grants the day once.
local diamonds = s.diamonds()
press("AuditMainSecPanel/Menu/Sign")
local sign = point("AuditLog1stPopPanel/Box/Sign")
tap(sign)
tap(sign)
wait(1.5)
assert(s.diamonds() == diamonds + 1000, text("AuditMainSecPanel/Top/Diamonds/Text"))
assert(visible("AuditLog1stPopPanel/Box/Signed") and not visible("AuditLog1stPopPanel/Box/Sign"))
press("AuditLog1stPopPanel/Box/Close")

-- A doubled tap on the confirmation buys the tries once.
press("AuditMainSecPanel/Tower")
press("FightTowerPanel/Top/AddTry")
press("BuyCountPopPanel/Box/JiaOneBtn")
local confirm = point("BuyCountPopPanel/Box/ConfirmBtn")
tap(confirm)
tap(confirm)
wait(0.5)
assert(not visible("BuyCountPopPanel"))
assert(s.number("FightTowerPanel/Top/Tries") == 11, text("FightTowerPanel/Top/Tries"))
assert(s.number("FightTowerPanel/Top/Diamonds/Text") == diamonds + 1000 - 100, text("FightTowerPanel/Top/Diamonds/Text"))
look("tower-bought")
