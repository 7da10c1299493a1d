-- The hub's pop-ups and tips on a new role: the short tip's second, the hub's ways into the shop and the store, and
-- the equipment's level-up.
local s = require "audit_steps"
local press, look = s.press, s.look

s.boot()
-- An empty name is refused with a tip, which a second refusal within its second does not keep up longer.
assert(visible("CreateRolePanel/Card/Girl/Dark") and not visible("CreateRolePanel/Card/Boy/Dark"))
press("CreateRolePanel/Card/PanelInput/Confirm")
assert(visible("AuditToo1stPopPanel/Box") and text("AuditToo1stPopPanel/Box/Text") ~= "")
wait(0.3)
press("CreateRolePanel/Card/PanelInput/Confirm")
wait(0.3)
assert(not visible("AuditToo1stPopPanel"))
-- The choice darkens the other one; a name of spaces is a name.
press("CreateRolePanel/Card/Girl")
assert(visible("CreateRolePanel/Card/Boy/Dark") and not visible("CreateRolePanel/Card/Girl/Dark"))
enter("CreateRolePanel/Card/PanelInput/NameInput", "  ")
press("CreateRolePanel/Card/PanelInput/Confirm")
wait_until("AuditMainSecPanel/Tower", 5)
assert(text("AuditMainSecPanel/Top/Name") == "  ")
press("AuditGuild1stPopPanel/NormalPanel/buttonTouch")
press("AuditGuild1stPopPanel/NormalPanel/buttonTouch")
press("AuditTas1stPopPanel/Box/Close")

-- The plus beside the gold opens the shop, the store button every offer.
press("AuditMainSecPanel/Top/Gold/Add")
assert(visible("AuditShopPopPanel/Box"))
press("AuditShopPopPanel/Box/Close")
press("AuditMainSecPanel/Recharge")
assert(#children("AuditVip1stPopPanel/Box/List/Viewport/Content") == 5)
press("AuditVip1stPopPanel/Box/Close")

-- A sword bought with the sign-in's diamonds: it is raised only while it is in use, and the raise shows.
press("AuditMainSecPanel/Menu/Sign")
press("AuditLog1stPopPanel/Box/Sign")
press("AuditLog1stPopPanel/Box/Close")
press("AuditMainSecPanel/Menu/Shop")
press("AuditShopPopPanel/Box/List/Viewport/Content/Row1/Buy")
drag("AuditShopPopPanel/Box/List/Viewport/Content/Row7", "AuditShopPopPanel/Box/List/Viewport/Content/Row1")
wait(1)
press("AuditShopPopPanel/Box/List/Viewport/Content/Row11/Buy")
press("AuditShopPopPanel/Box/Close")
local row = "AuditEquip1stPopPanel/Box/List/Viewport/Content/Row1/"
press("AuditMainSecPanel/Menu/Equip")
assert(not visible(row .. "Up") and not visible(row .. "Unload") and not visible(row .. "InUse"))
press(row .. "Use")
assert(visible(row .. "Up") and visible(row .. "InUse"))
local gold = s.gold()
press(row .. "Up")
assert(visible("AuditEquip1stPopPanel/Box/AtlasEffect") and text(row .. "Name"):find("LV.2", 1, true))
look("gear-up")
wait(1)
assert(not visible("AuditEquip1stPopPanel/Box/AtlasEffect"))
press("AuditEquip1stPopPanel/Box/Close")
assert(s.gold() == gold - 300, text("AuditMainSecPanel/Top/Gold/Text"))
