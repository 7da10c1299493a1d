-- Plays the sample's story cut-scene "A tale by the fire" from the camp: the title, the dialogue in the bottom bar,
-- the traveller's card, the skip button that comes after two seconds, the night that gives way to the morning, and
-- the hand-back to the camp. A second time it is skipped.

local function look(screen)
  local clipped = clipped_texts()
  assert(#clipped == 0, screen .. " clips " .. table.concat(clipped, ", "))
  local folder = os.getenv("SCREENSHOTS")
  if folder then screenshot(("%s/tale-%d-%s.png"):format(folder, AppConst.Language, screen)) end
end

local chinese = AppConst.Language == 2
local function says(path, english, translated)
  return function() return visible(path) and text(path):find(chinese and translated or english, 1, true) ~= nil end
end

wait_until(function() return visible("LanguagePanel") or visible("HomePanel/Tale") end, 60)
if visible("LanguagePanel") then
  tap("BtnGroup/" .. SDKManager.LoginResult.language)
  tap("ConfirmBtn")
  chinese = AppConst.Language == 2
end
wait_until("HomePanel/Tale", 60)
look("home")

tap("HomePanel/Tale")
wait_until(says("XuMuUI/Center/Text", "The keeper's fire", "守火人"), 10)
assert(not visible("HomePanel"), "the camp hides while the tale plays")
assert(not visible("XuMuUI/Top/Skip"), "the skip button waits")
wait(1)
look("title")

wait_until(says("XuMuUI/Bottom/Text", "Who walks the forest", "谁还在林中行走"), 10)
assert(not visible("XuMuUI/Center"), "a dialogue line takes the place of the title")
assert(visible("XuMuUI/Top/Skip"), "the skip button has come")
assert(text("XuMuUI/Top/Skip/Text") == (chinese and "跳过" or "Skip"))
wait(0.6)
look("keeper")

wait_until(says("XuMuUI/Bottom/Text", "Only a traveller", "只是个过路人"), 10)
local traveller = find("Traveller(Clone)(Clone)")
assert(traveller and traveller.activeSelf, "the traveller has walked in")
assert(traveller.layer == Layers.NameToLayer("JuQingRole"), "a loaded character is on the layer of the cut-scene's roles")
wait_until("XuMuUI/Detail", 10)
assert(text("XuMuUI/Detail/Text") == (chinese and "旅人" or "The traveller"))
wait(0.5)
look("card")

wait_until(says("XuMuUI/Bottom/Text", "sit by the fire", "坐到火边"), 10)
assert(not visible("XuMuUI/Detail"), "the card has closed")
wait_until(function() return Time.timeScale < 0.5 end, 5)
local flames = find("CampFlames(Clone)(Clone)")
assert(flames and flames.activeSelf, "the flames have come")
local at = flames.transform.position
assert(math.abs(at.x) + math.abs(at.y - 0.1) + math.abs(at.z) < 1e-4, "the flames stand where the cast list puts them")
wait(0.8)
look("flare")
wait_until(says("XuMuUI/Bottom/Text", "The night grows short", "夜色渐渐短了"), 15)
wait_until(function() return find("JQ2") ~= nil end, 20)
assert(not find("JQ1"), "the morning replaces the night")
wait_until(says("XuMuUI/Center/Text", "Morning", "清晨"), 5)
wait(1)
look("morning")
wait_until(says("XuMuUI/Bottom/Text", "Go well", "一路平安"), 15)
wait(1)
look("farewell")

wait_until("HomePanel/Tale", 20)
wait(0.5)
assert(not visible("XuMuUI"), "the overlay hides at the end")
assert(not find("JQ2"), "the morning is unloaded")
assert(Time.timeScale == 1)

-- Again, and skipped as soon as the button comes.
tap("HomePanel/Tale")
wait_until("XuMuUI/Top/Skip", 10)
tap("XuMuUI/Top/Skip")
wait_until("HomePanel/Tale", 5)
wait(0.5)
assert(not find("JQ1") and not find("Traveller(Clone)(Clone)"), "skipping leaves nothing of the tale behind")
assert(not visible("XuMuUI"))
look("back")
