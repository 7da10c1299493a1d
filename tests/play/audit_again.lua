-- After a restart on the same day: the same player, with the gold of the first day, already signed in.
local s = require "audit_steps"

s.boot()
wait_until("AuditMainSecPanel/Tower", 10)
assert(text("AuditMainSecPanel/Top/Name") == "Ann")
assert(s.gold() == 4760, text("AuditMainSecPanel/Top/Gold/Text"))
s.press("AuditMainSecPanel/Menu/Sign")
assert(visible("AuditLog1stPopPanel/Box/Signed"))
s.press("AuditLog1stPopPanel/Box/Close")
s.press("AuditMainSecPanel/Menu/Lineup")
assert(text("AuditLin1stPopPanel/Box/Count") == "3/6")
s.press("AuditLin1stPopPanel/Box/Close")


-- The app closes with the mail open: nothing fails as the scene goes.
s.press("AuditMainSecPanel/Menu/Mail")
assert(visible("AuditMai1stPopPanel/Box"))
