-- The town: the traveller walks the square among the inn, the smithy and the well, by tapping the ground or with the
-- joystick; a tap on a building walks there and names it, a tap on a townsman greets him. MainSceneManager.lua
-- drives it, and the follow camera fades the wall that stands between it and the traveller.

local figures = use "tale_figures"

-- The traveller and the townsfolk stand and run; the idle wave comes now and then.
local function folk(name, look)
  local set = figures.clips(name:lower())
  local stand = clip "stand" { wrap = "Loop",
    { path = "Body", move = { { 0, { 0, 0, 0 } }, { 1, { 0, 0.04, 0 } }, { 2, { 0, 0, 0 } } } } }
  local run = clip "run" { wrap = "Loop",
    { path = "Body", move = { { 0, { 0, 0, 0 } }, { 0.15, { 0, 0.12, 0 } }, { 0.3, { 0, 0, 0 } }, { 0.45, { 0, 0.12, 0 } }, { 0.6, { 0, 0, 0 } } },
      rotate = { { 0, { 8, 0, -4 } }, { 0.3, { 8, 0, 4 } }, { 0.6, { 8, 0, -4 } } } },
    { path = "Body/Arm", rotate = { { 0, { -40, 0, 8 } }, { 0.3, { 40, 0, 8 } }, { 0.6, { -40, 0, 8 } } } },
    { path = "Body/Arm2", rotate = { { 0, { 40, 0, -8 } }, { 0.3, { -40, 0, -8 } }, { 0.6, { 40, 0, -8 } } } } }
  return figures.build(name, look, { layer = "Role",
    with = { Animation = { clips = { stand, run, set.wave }, clip = stand }, CapsuleCollider = { radius = 0.5, height = 2, center = { 0, 1, 0 } } } })
end

bundle "role/Walker"
template(folk("Walker", { robe = "#2f8f6f", belt = "#ffcf6b", skin = "#f5d2b0", hat = "#1f5f4a" }))

-- Another player in the room walks the square in a coat of another colour.
bundle "role/Visitor"
template(folk("Visitor", { robe = "#6b4bb8", belt = "#ffcf6b", skin = "#f2c9a0", hat = "#3b2a7a" }))

bundle "role/Smith"
template(folk("Smith", { robe = "#a0522d", belt = "#3b2a1a", skin = "#e0b08a", hat = "#5a3b22", hat_size = { 0.5, 0.3, 0.5 } }))

bundle "scenes/Town"

-- The ground, the buildings and the wall, which the agents walk round.
local town_mesh = navmesh "town" { boxes = {
  { center = { 0, -0.5, 0 }, size = { 48, 1, 48 } },
  { center = { -9, 2, 8 }, size = { 8, 4, 7 } },
  { center = { 9, 2, 9 }, size = { 7, 4, 6 } },
  { center = { -8, 0.6, -2 }, size = { 2.4, 1.2, 2.4 } },
  { center = { 2, 3, -6 }, size = { 9, 6, 0.8 } },
}, settings = { agentRadius = 0.6 } }

local function house(name, id, x, z, w, d, wall, roof)
  return object(name) { x = x, z = z, layer = "GuildBuilding", with = { NavClick = { clickID = id }, BoxCollider = { size = { w, 4, d }, center = { 0, 2, 0 } } },
    world.part "Walls" { shape = "cube", size = { w, 4, d }, y = 2, color = wall, outline = true, collider = false },
    world.part "Roof" { shape = "cone", size = { w * 0.85, 2.6, d * 1.15 }, y = 5.3, color = roof, outline = true, sides = 4, rotation = { 0, 45, 0 } },
    world.part "Door" { shape = "cube", size = { 1.3, 2.2, 0.2 }, y = 1.1, z = -d / 2 - 0.05, color = "#5a3b22", collider = false },
    world.part "Window" { shape = "cube", size = { 1, 1, 0.15 }, x = w / 4 + 0.3, y = 2.6, z = -d / 2 - 0.05, color = "#ffe7a0", collider = false },
  }
end

local function tree(name, x, z)
  return object(name) { x = x, z = z,
    world.part "Trunk" { shape = "cylinder", size = { 0.4, 1.4, 0.4 }, y = 0.7, color = "#6b4325", collider = false },
    world.part "Crown" { shape = "sphere", size = { 2.4, 2.2, 2.4 }, y = 2.4, color = "#4f9a4a", outline = true },
  }
end

scene "Town" {
  world.sun "Sun" { rotation = { 50, 30, 0 }, color = "#fff0d0" },
  object "logic" {},
  object "Town Camera" { tag = "MainCamera", x = 11, y = 17, z = 4, rotation = { 38.7, 225, 0 },
    with = { Camera = { fieldOfView = 50, depth = -1, backgroundColor = "#9fd4f0", nearClipPlane = 0.5, farClipPlane = 200 } } },
  object "Land" { with = { NavMeshSurface = { navMeshData = town_mesh } },
    world.part "Ground" { shape = "cube", size = { 48, 1, 48 }, y = -0.5, color = "#8cc063", layer = "Surface" },
    world.part "Square" { shape = "cylinder", size = { 16, 0.04, 16 }, y = 0.02, color = "#d9c9a0", collider = false },
    world.part "Path" { shape = "cube", size = { 3, 0.04, 22 }, y = 0.03, z = 12, color = "#d9c9a0", collider = false },
  },
  house("Inn", 1, -9, 8, 8, 7, "#f2d6a2", "#c0392b"),
  house("Smithy", 2, 9, 9, 7, 6, "#c9c2b8", "#34495e"),
  object "Well" { x = -8, z = -2, layer = "GuildBuilding", with = { NavClick = { clickID = 3 }, BoxCollider = { size = { 2.4, 1.2, 2.4 }, center = { 0, 0.6, 0 } } },
    world.part "Ring" { shape = "cylinder", size = { 2.4, 1.2, 2.4 }, y = 0.6, color = "#9aa0a8", outline = true, collider = false },
    world.part "Water" { shape = "cylinder", size = { 1.9, 0.05, 1.9 }, y = 1.15, color = "#3a7bd5", collider = false },
    world.part "Roof" { shape = "cone", size = { 3, 1.2, 3 }, y = 3, color = "#8e5a2b", sides = 6, collider = false },
  },
  world.part "Wall" { shape = "cube", size = { 9, 6, 0.8 }, x = 2, y = 3, z = -6, color = "#b07d52", layer = "OcclusionTran" },
  tree("Oak", -14, -10), tree("Oak3", -16, 16), tree("Oak5", -2, 19),
}

bundle "ui/TownPanel"

-- Over the town: the way back, a line that says what was tapped, and the joystick, hidden until a finger drags.
template(ui.group "TownPanel" {
  ui.button "Back" { icon = glyph "back", text = "Camp", left = 28, top = 40, w = 210, h = 88, color = "secondary", image = { size = 44 } },
  ui.panel "Note" { left = 28, right = 28, bottom = 40, h = 120,
    ui.label "Text" { text = "", fill = 16, size = 30 },
  },
  ui.image "Circle" { sprite = skin.circle(), w = 240, h = 240, color = "#ffffff55", with = { ScrollCircle = {} },
    ui.image "Image" { sprite = skin.circle(), w = 110, h = 110, color = "#ffffffcc" },
  },
})
