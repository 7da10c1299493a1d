-- Boots as a player would, answers the first language choice if it comes, and waits for one of the screens that
-- FIRST_SCREEN names, split by "|". With SHOT, it then takes a picture there.

local screens = {}
for path in assert(os.getenv("FIRST_SCREEN"), "FIRST_SCREEN names the screen to wait for"):gmatch("[^|]+") do
  screens[#screens + 1] = path
end
local function arrived()
  for _, path in ipairs(screens) do
    if visible(path) then return true end
  end
  return false
end

wait_until(function() return visible("LanguagePanel") or arrived() end, 120)
if visible("LanguagePanel") then
  tap("BtnGroup/" .. SDKManager.LoginResult.language)
  tap("ConfirmBtn")
end
wait_until(arrived, 120)
wait(1)
if os.getenv("SHOT") then screenshot(os.getenv("SHOT")) end
