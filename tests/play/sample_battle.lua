-- Plays the sample's battle from the camp: fourteen fighters on the meadow run in and strike, shoot and cast, take
-- wounds with sparks, fall, float their numbers and shake the camera, until one side has won. "Again" starts the
-- same battle afresh, and the way back opens the camp with every fighter gone.

local function look(screen)
  local clipped = clipped_texts()
  assert(#clipped == 0, screen .. " clips " .. table.concat(clipped, ", "))
  local folder = os.getenv("SCREENSHOTS")
  if folder then screenshot(("%s/battle-%d-%s.png"):format(folder, AppConst.Language, screen)) end
end

local chinese = AppConst.Language == 2

wait_until(function() return visible("LanguagePanel") or visible("HomePanel/Battle") end, 60)
if visible("LanguagePanel") then
  tap("BtnGroup/" .. SDKManager.LoginResult.language)
  tap("ConfirmBtn")
  chinese = AppConst.Language == 2
end
wait_until("HomePanel/Battle", 60)
assert(text("HomePanel/Battle/Text") == (chinese and "战斗" or "Battle"))

-- The back key, as soon as the battle opens, leaves it before it begins.
tap("HomePanel/Battle")
back()
wait_until("HomePanel/Battle", 10)
wait(2)
assert(find("Battle Camera") == nil and find("Field") == nil, "the battle that was left goes")
assert(find("Knight(Clone)(Clone)") == nil, "and brings no fighter")
assert(not quit_requested(), "the back key left only the battle")

-- Left as the first pair sets out and opened again at once: the raider who waits its turn in the battle that was
-- left never acts in the new one, which the rest of this script then plays.
tap("HomePanel/Battle")
wait_until(function() return visible("BattlePanel/Back") and #children("Field") == 14 end, 10)
local quiet = text("BattlePanel/Log/Text")
wait_until(function() return text("BattlePanel/Log/Text") ~= quiet end, 10)
back()
wait_until("HomePanel/Battle", 10)

tap("HomePanel/Battle")
wait_until("BattlePanel/Back", 10)
wait_until(function() return #children("Field") == 14 end, 10)
assert(not visible("HomePanel"), "the camp hides while the battle is on")
assert(text("BattlePanel/Heroes/Text") == "7" and text("BattlePanel/Raiders/Text") == "7")

local function fighters()
  local all = {}
  for i = 1, 14 do all[i] = find("Field/#" .. i) end
  return all
end
local function states()
  local seen = {}
  for _, fighter in ipairs(fighters()) do
    local role = fighter:GetComponent("RoleBehaviour")
    seen[tostring(role.State)] = true
  end
  return seen
end
local function numbers_shown()
  for i = 1, 14 do
    local plate = "BattlePanel/Plates/Plate" .. i
    if visible(plate) and #children(plate .. "/Numbers") > 0 then return true end
  end
  return false
end
local function hexed()
  local vortex = find("Vortex(Clone)(Clone)")
  return vortex and vortex.transform:Find("TargetPoint1").childCount > 0
end
local function missile()
  for _, name in ipairs({ "Arrow", "Stone", "Fireball", "ShadowBolt" }) do
    if find(name .. "(Clone)(Clone)") then return name end
  end
end

-- Watch the fight frame by frame: the runs, the blows, the wounds, the missiles, the numbers and the shake.
local camera = find("Battle Camera").transform
local seen = { shake = false, number = false }
local frames
local flown = {}
local shots = {}
local function watch()
  local now = states()
  for state in pairs(now) do seen[state] = true end
  local position = camera.localPosition
  if position.x ~= 0 or position.y ~= 0 or position.z ~= 0 then seen.shake = true end
  if numbers_shown() then seen.number = true end
  if hexed() and not seen.hex then seen.hex = frames end
  local flying = missile()
  if flying then
    flown[flying] = true
    if not shots[flying] then
      shots[flying] = true
      look("missile-" .. flying:lower())
    end
  end
end

frames = 0
while not visible("BattlePanel/End") do
  watch()
  wait(1 / 30)
  frames = frames + 1
  if frames == 60 then look("charge") end
  if frames == 300 then look("melee") end
  if seen.hex and frames == seen.hex + 12 then look("hex") end
  assert(frames < 30 * 150, "the battle ends within two and a half minutes")
end
local function saw(state, number) return seen[state] or seen[tostring(number)] end
assert(saw("Move", 1) and saw("Skill", 2) and saw("Wound", 3), "fighters run, strike and are wounded")
assert(seen.shake, "the camera shakes at the heavy blows")
assert(seen.number, "numbers float over the fighters")
assert(flown.Arrow and flown.Fireball, "arrows and fireballs fly")
assert(seen.hex, "a shaman's whirl lifts a hero into the air")
assert(text("BattlePanel/Purse/Text") ~= "0", "the fallen raiders leave gold")

wait(1)
local won = text("BattlePanel/End/Title") == (chinese and "胜利！" or "Victory!")
assert(won or text("BattlePanel/End/Title") == (chinese and "战败" or "Defeat"))
assert(text("BattlePanel/Heroes/Text") == "0" or text("BattlePanel/Raiders/Text") == "0", "one side has fallen")
look(won and "victory" or "defeat")

-- The same battle afresh.
tap("BattlePanel/End/Buttons/Again")
wait_until(function() return not visible("BattlePanel/End") and #children("Field") == 14 end, 10)
wait(0.5)
assert(text("BattlePanel/Heroes/Text") == "7" and text("BattlePanel/Raiders/Text") == "7", "everyone stands again")
assert(text("BattlePanel/Purse/Text") == "0")
wait(3)
look("again")

tap("BattlePanel/Back")
wait_until("HomePanel/Battle", 10)
assert(find("Field") == nil and find("Battle Camera") == nil, "the battle leaves with its scene")
assert(find("Knight(Clone)(Clone)") == nil, "and so do its fighters")
