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
