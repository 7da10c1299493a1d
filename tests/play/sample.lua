-- Plays the sample game's panels as a player would: the guide, the hold button, the text styles page by page, the
-- chat through the word filter, and the music switch. Every screen keeps its texts whole.

local function look(screen)
  wait(0.4)
  local clipped = clipped_texts()
  assert(#clipped == 0, screen .. " clips " .. table.concat(clipped, ", "))
  local folder = os.getenv("SCREENSHOTS")
  if folder then screenshot(("%s/sample-%d-%s.png"):format(folder, AppConst.Language, screen)) end
end

wait_until(function() return visible("LanguagePanel") or visible("HomePanel/Card/Menu/Styles") end, 60)
if visible("LanguagePanel") then
  tap("BtnGroup/" .. SDKManager.LoginResult.language)
  tap("ConfirmBtn")
end
wait_until("HomePanel/Card/Menu/Styles", 60)
local keeper = AppConst.Language == 2 and "守护者" or "Keeper"
wait_until(function() return text("HomePanel/Card/Line"):find(keeper, 1, true) ~= nil end, 30)
assert(visible("HomePanel/Hint"), "the guide shows its hint on a first start")
wait_until(function() return find("GameManager"):GetComponent("AudioSource").isPlaying end, 10)
look("home")

-- Holding the log button stokes the fire for as long as it is held.
press("HomePanel/Card/Menu/Stoke")
wait(3)
release()
assert(tonumber(text("HomePanel/Warmth/Text")) >= 8, "holding stokes the fire")

tap("HomePanel/Card/Menu/Styles")
wait_until("StylesPanel/Safe/Footer/Right", 10)
assert(not visible("HomePanel/Hint"), "the guide step is done")
look("styles-1")
tap("StylesPanel/Safe/Footer/Right")
wait(1)
assert(text("StylesPanel/Safe/Footer/Page") == "2 / 3")
look("styles-2")
swipe("StylesPanel/Safe/Pages", -400, 0)
wait(1)
assert(text("StylesPanel/Safe/Footer/Page") == "3 / 3")
look("styles-3")
swipe("StylesPanel/Safe/Pages", 400, 0)
wait(1)
assert(text("StylesPanel/Safe/Footer/Page") == "2 / 3")
tap("StylesPanel/Safe/Close")
wait(0.5)
assert(not find("StylesPanel"), "closing destroys the panel")

tap("HomePanel/Card/Menu/Chat")
wait_until("ChatPanel/Window/Send", 10)
wait(0.5)
-- A player says something in the language of the game, and the keeper answers in it.
local said, masked = "what the heck", "Traveller: what the ***"
if AppConst.Language == 2 then said, masked = "你这个笨蛋", "旅人: 你这个**" end
enter("ChatPanel/Window/Say", said)
tap("ChatPanel/Window/Send")
wait_until(function()
  for _, name in ipairs(children("ChatPanel/Window/Lines/Viewport/Content")) do
    if name == "Line" then return true end
  end
end, 10)
wait(1)
local content = find("ChatPanel/Window/Lines/Viewport/Content").transform
assert(content:GetChild(0):Find("Text"):GetComponent("Text").text == masked, "the word filter masks the line")
assert(content:GetChild(0):Find("Face"):GetComponent("Image").sprite.name == "traveller", "each line shows its speaker")
local answer = content:GetChild(1):Find("Text"):GetComponent("Text").text
assert(answer:find(keeper .. ": ", 1, true) == 1, "the keeper answers in the language of the game: " .. answer)
look("chat")
back()
wait(0.5)
assert(not find("ChatPanel"), "the back key closes the chat")

tap("HomePanel/Corner/Music")
wait(0.3)
assert(not find("GameManager"):GetComponent("AudioSource").isPlaying, "the switch stops the music")
