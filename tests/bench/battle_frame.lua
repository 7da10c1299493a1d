-- Opens the sample's battle from the camp and times its frames while the fourteen fighters run, strike, shoot and
-- cast, with their effects, missiles and numbers. The median frame goes to the file that FRAME_FILE names.

wait_until(function() return visible("LanguagePanel") or visible("HomePanel/Battle") end, 60)
if visible("LanguagePanel") then
  tap("BtnGroup/" .. SDKManager.LoginResult.language)
  tap("ConfirmBtn")
end
wait_until("HomePanel/Battle", 60)
tap("HomePanel/Battle")
wait_until(function() return #children("Field") == 14 end, 10)
wait(1)
local file = assert(io.open(assert(os.getenv("FRAME_FILE"), "FRAME_FILE names the file"), "w"))
file:write(string.format("%.3f", frame_ms(240)))
file:close()
