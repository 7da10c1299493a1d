-- A week of signing in, a day apart: the seventh claim marks every day claimed, and a later day starts the week again.
local s = require "audit_steps"
local press, look = s.press, s.look

s.boot()
s.to_hub()
local days = "AuditLog1stPopPanel/Box/Days/"
for day = 1, 7 do
  press("AuditMainSecPanel/Menu/Sign")
  assert(not visible(days .. "DangBan8"), "day " .. day)
  press("AuditLog1stPopPanel/Box/Sign")
  assert(visible(days .. "Day" .. day .. "/Done"))
  press("AuditLog1stPopPanel/Box/Close")
  pass_time(24 * 3600)
end
pass_time(-24 * 3600)
press("AuditMainSecPanel/Menu/Sign")
assert(visible(days .. "DangBan8") and visible("AuditLog1stPopPanel/Box/Signed"))
wait(1.5)  -- The tip of the last claim goes.
look("sign-week")
press("AuditLog1stPopPanel/Box/Close")
pass_time(24 * 3600)
press("AuditMainSecPanel/Menu/Sign")
assert(not visible(days .. "DangBan8") and not visible(days .. "Day1/Done") and visible("AuditLog1stPopPanel/Box/Sign"))
