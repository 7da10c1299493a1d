-- A day later: the second sign-in, and ten fresh tries at the tower.
local s = require "audit_steps"

s.boot()
wait_until("AuditMainSecPanel/Tower", 10)
local diamonds = s.diamonds()
s.press("AuditMainSecPanel/Menu/Sign")
s.press("AuditLog1stPopPanel/Box/Sign")
s.press("AuditLog1stPopPanel/Box/Close")
assert(s.diamonds() == diamonds + 2000)
s.press("AuditMainSecPanel/Tower")
assert(text("FightTowerPanel/Top/Tries"):find("10"))
assert(visible("FightTowerPanel/Map/Round1/Open"))
s.look("tower-next-day")
-- The second chapter stays locked until the first is beaten, and says so.
s.press("FightTowerPanel/Chapters/Viewport/Content/Chapter2")
assert(visible("AuditToo1stPopPanel/Box"))
s.press("FightTowerPanel/Top/Back")

-- The tower's figure in the hub's scene opens the endless turn-based fights until the player leaves. They are play
-- over the hub: they count enemies beaten and pay, and touch neither the tower's tries nor its rounds.
local gold = s.gold()
tap({ 360, 700 })
wait_until("CommonFightPopPanel/Top/Leave", 5)
s.look("endless")
wait(40)
s.press("CommonFightPopPanel/Top/Leave")
assert(not visible("CommonFightPopPanel"))
assert(s.gold() > gold, text("AuditMainSecPanel/Top/Gold/Text"))
s.press("AuditMainSecPanel/Tower")
assert(s.number("FightTowerPanel/Top/Tries") == 10, text("FightTowerPanel/Top/Tries"))
assert(visible("FightTowerPanel/Map/Round2/Open") and not visible("FightTowerPanel/Map/Round3/Open"))
s.press("FightTowerPanel/Top/Back")

-- The app closes in the middle of an arena fight: nothing fails as the scene goes.
s.press("AuditMainSecPanel/Arena")
wait(2)
assert(visible("AuditArenaPopPanel/Top/Leave"))
