-- Plays the sample's town from the camp: the wall in the camera's way fades, a tap on the ground walks the traveller
-- round it, the joystick steers him, a tap on the well walks him there, a tap on the smith greets him, and the way
-- back opens the camp again.

local function look(screen)
  local clipped = clipped_texts()
  assert(#clipped == 0, screen .. " clips " .. table.concat(clipped, ", "))
  local folder = os.getenv("SCREENSHOTS")
  if folder then screenshot(("%s/town-%d-%s.png"):format(folder, AppConst.Language, screen)) end
end

local chinese = AppConst.Language == 2
local function says(english, translated)
  return function()
    return visible("TownPanel/Note/Text") and text("TownPanel/Note/Text"):find(chinese and translated or english, 1, true) ~= nil
  end
end

wait_until(function() return visible("LanguagePanel") or visible("HomePanel/Town") end, 60)
if visible("LanguagePanel") then
  tap("BtnGroup/" .. SDKManager.LoginResult.language)
  tap("ConfirmBtn")
  chinese = AppConst.Language == 2
end
wait_until("HomePanel/Town", 60)
tap("HomePanel/Town")
wait_until("TownPanel/Back", 10)
wait_until(function() return find("Walker(Clone)(Clone)") ~= nil end, 10)
wait(1)
assert(not visible("HomePanel"), "the camp hides while the town is open")
local walker = find("Walker(Clone)(Clone)")
local nav = walker:GetComponent("NavBehaviour")
local camera = find("Town Camera"):GetComponent("Camera")
local function screen_of(x, y, z)
  local p = camera:WorldToScreenPoint(Vector3.New(x, y, z))
  return { p.x, p.y }
end

-- The wall between the camera and the traveller fades.
local wall = find("Wall"):GetComponent("MeshRenderer")
wait(2)
local faded = wall.sharedMaterials[1]
assert(faded.shader.name == "VexoShader/OcclusionTransparent" and faded.color.a < 0.8, "the wall in the way fades: " .. faded.shader.name .. " " .. faded.color.a)
look("square")

-- Behind the wall: the way goes round it.
tap(screen_of(1, 0, -3))
wait(0.1)
assert(nav:IsCompleteAgent(), "a tap on the ground starts a walk")
local round = false
for _ = 1, 80 do
  wait(0.1)
  local at = walker.transform.position
  if math.abs(at.z + 6) < 0.7 and (at.x < -2.3 or at.x > 6.3) then round = true end
  if not nav:IsCompleteAgent() then break end
end
assert(round, "the walk went round the wall")
assert(not nav:IsCompleteAgent(), "the walk has ended")
look("behind-wall")

-- The joystick.
local from = walker.transform.position
local middle = { screen_size().x / 2, 500 }
press(middle)
move({ middle[1], middle[2] + 40 })
move({ middle[1], middle[2] + 120 })
wait(0.2)
assert(visible("TownPanel/Circle"), "the joystick comes up under the finger")
look("joystick")
wait(1)
release()
wait(0.3)
assert(not visible("TownPanel/Circle"), "it hides on release")
local to = walker.transform.position
assert(to.x < from.x - 1 and to.z < from.z - 1, "the knob up steers the walker away from the camera")

-- The well, and the smith.
tap(screen_of(-8, 1, -2))
wait_until(says("The well: off you go", "水井：这就过去"), 5)
wait_until(says("The water is cold and clear", "井水清凉见底"), 15)
look("well")
local smith = find("Smith(Clone)(Clone)")
local p = smith.transform.position
wait(0.6)
tap(screen_of(p.x, 1, p.z))
wait_until(says("The smith waves", "铁匠向你招手"), 5)
look("smith")

tap("TownPanel/Back")
wait_until("HomePanel/Town", 10)
assert(find("Walker(Clone)(Clone)") == nil, "the walker leaves with the town")
assert(find("Town Camera") == nil, "and so does the town")
