-- Boots as a new player would, answers the first language choice if it comes, and waits for the screen that
-- FIRST_SCREEN names. With SHOT, it then takes a picture there.

local screen = assert(os.getenv("FIRST_SCREEN"), "FIRST_SCREEN names the screen to wait for")
wait_until(function() return visible("LanguagePanel") or visible(screen) end, 120)
if visible("LanguagePanel") then
  tap("BtnGroup/" .. SDKManager.LoginResult.language)
  tap("ConfirmBtn")
end
wait_until(screen, 120)
wait(1)
if os.getenv("SHOT") then screenshot(os.getenv("SHOT")) end
