-- The 3D half of "GameScene": fighter models with their clips, effects, shots, hit-point boards, the fight backdrops
-- and the hub's scene. Fights stand around the world's origin in the rules' own units; the hub stands far aside.

local part, sun = world.part, world.sun

local WORLD_CAMERA = -33 -- everything but the interface layer

-- Clips ---------------------------------------------------------------------------------------------------------
-- Every clip keys every moving part, so that none keeps the pose of the clip before it (a fall, a lunge).

local REST = {
  Body = { move = { 0, 0, 0 }, rotate = { 0, 0, 0 }, scale = { 1, 1, 1 } },
  ["Body/FootL"] = { move = { -0.4, 0.25, 0 } },
  ["Body/FootR"] = { move = { 0.4, 0.25, 0 } },
}

local function posed(name, recipe)
  local keyed = {}
  for _, curve in ipairs(recipe) do keyed[curve.path] = curve end
  for path, rest in pairs(REST) do
    local curve = keyed[path]
    if not curve then
      curve = { path = path }
      recipe[#recipe + 1] = curve
    end
    for channel, value in pairs(rest) do
      if not curve[channel] then curve[channel] = { { 0, value } } end
    end
  end
  return clip(name)(recipe)
end

local stand = posed("stand", { wrap = "Loop",
  { path = "Body", move = { { 0, { 0, 0, 0 } }, { 0.6, { 0, 0.08, 0 } }, { 1.2, { 0, 0, 0 } } },
                   scale = { { 0, { 1, 1, 1 } }, { 0.6, { 1.04, 0.96, 1.04 } }, { 1.2, { 1, 1, 1 } } } },
})
local run = posed("run", { wrap = "Loop",
  { path = "Body", move = { { 0, { 0, 0, 0 } }, { 0.15, { 0, 0.35, 0 } }, { 0.3, { 0, 0, 0 } } },
                   rotate = { { 0, { -12, 0, -5 } }, { 0.15, { -12, 0, 5 } }, { 0.3, { -12, 0, -5 } } } },
  { path = "Body/FootL", move = { { 0, { -0.4, 0.25, -0.35 } }, { 0.15, { -0.4, 0.45, 0.35 } }, { 0.3, { -0.4, 0.25, -0.35 } } } },
  { path = "Body/FootR", move = { { 0, { 0.4, 0.45, 0.35 } }, { 0.15, { 0.4, 0.25, -0.35 } }, { 0.3, { 0.4, 0.45, 0.35 } } } },
})
local attack = posed("attack", { wrap = "Once",
  { path = "Body", move = { { 0, { 0, 0, 0 } }, { 0.2, { 0, 0.2, 0.6 } }, { 0.45, { 0, 0, -1.4 } }, { 0.8, { 0, 0, 0 } } },
                   rotate = { { 0, { 0, 0, 0 } }, { 0.2, { 15, 0, 0 } }, { 0.45, { -30, 0, 0 } }, { 0.8, { 0, 0, 0 } } } },
})
local skill = posed("skill01", { wrap = "Once",
  { path = "Body", move = { { 0, { 0, 0, 0 } }, { 0.25, { 0, 0.9, 0 } }, { 0.6, { 0, 0, 0 } } },
                   scale = { { 0, { 1, 1, 1 } }, { 0.25, { 1.15, 1.15, 1.15 } }, { 0.6, { 1, 1, 1 } } } },
})
local hit = posed("hit", { wrap = "Once",
  { path = "Body", move = { { 0, { 0, 0, 0 } }, { 0.1, { 0, 0.1, 0.8 } }, { 0.4, { 0, 0, 0 } } },
                   rotate = { { 0, { 0, 0, 0 } }, { 0.1, { 25, 0, 0 } }, { 0.4, { 0, 0, 0 } } } },
})
local die = posed("die", { wrap = "ClampForever",
  { path = "Body", move = { { 0, { 0, 0, 0 } }, { 0.2, { 0, 0.6, 0.4 } }, { 0.6, { 0, -0.4, 1 } } },
                   rotate = { { 0, { 0, 0, 0 } }, { 0.6, { 85, 0, 0 } } } },
})
local win = posed("win", { wrap = "Loop",
  { path = "Body", move = { { 0, { 0, 0, 0 } }, { 0.25, { 0, 1, 0 } }, { 0.5, { 0, 0, 0 } } },
                   rotate = { { 0, { 0, 0, 0 } }, { 0.25, { 0, 180, 0 } }, { 0.5, { 0, 359, 0 } } } },
})
local ALL_CLIPS = { stand, run, attack, skill, hit, die, win }

-- Fighter models ---------------------------------------------------------------------------------------------------
-- A round body and head, ears or horns, feet and eyes; what each model wears makes it its own.

local INK = "#2b2b3a"

local function ears(kind, tint)
  if kind == "cone" then
    return { part "EarL" { shape = "cone", size = { 0.45, 0.8, 0.45 }, x = -0.45, y = 3.15, rotation = { 0, 0, 18 }, color = tint },
             part "EarR" { shape = "cone", size = { 0.45, 0.8, 0.45 }, x = 0.45, y = 3.15, rotation = { 0, 0, -18 }, color = tint } }
  elseif kind == "round" then
    return { part "EarL" { shape = "sphere", size = { 0.5, 0.5, 0.3 }, x = -0.55, y = 3.0, color = tint },
             part "EarR" { shape = "sphere", size = { 0.5, 0.5, 0.3 }, x = 0.55, y = 3.0, color = tint } }
  elseif kind == "horn" then
    return { part "Horn" { shape = "cone", size = { 0.35, 0.9, 0.35 }, y = 3.35, z = -0.2, color = tint } }
  elseif kind == "crest" then
    return { part "Crest" { shape = "cone", size = { 0.3, 0.7, 0.7 }, y = 3.2, color = tint },
             part "Beak" { shape = "cone", size = { 0.3, 0.5, 0.3 }, y = 2.35, z = -0.75, rotation = { -90, 0, 0 }, color = "#ffb347" } }
  elseif kind == "crown" then
    return { part "Crown" { shape = "cylinder", size = { 0.9, 0.35, 0.9 }, y = 3.15, color = "#ffd24a" },
             part "Gem" { shape = "sphere", size = 0.25, y = 3.2, z = -0.45, color = "#e8455a" } }
  elseif kind == "hood" then
    return { part "Hood" { shape = "cone", size = { 1.5, 1.1, 1.5 }, y = 3.2, color = tint } }
  end
  return {}
end

local function held(kind)
  if kind == "sword" then
    return { part "Sword" { shape = "cube", size = { 0.15, 1.6, 0.3 }, x = 1.0, y = 1.6, z = -0.3, rotation = { -30, 0, 0 }, color = "#d9e2ec" },
             part "Hilt" { shape = "cube", size = { 0.5, 0.12, 0.3 }, x = 1.0, y = 1.0, z = 0.05, color = "#8a5a2b", collider = false } }
  elseif kind == "staff" then
    return { part "Staff" { shape = "cylinder", size = { 0.15, 2.6, 0.15 }, x = 1.0, y = 1.7, color = "#8a5a2b" },
             part "Orb" { shape = "sphere", size = 0.45, x = 1.0, y = 3.1, color = "#7fdcff" } }
  elseif kind == "shell" then
    return { part "Shell" { shape = "sphere", size = { 1.7, 1.2, 1.5 }, y = 1.45, z = 0.35, color = "#8b6a3e" } }
  elseif kind == "wings" then
    return { part "WingL" { shape = "sphere", size = { 0.3, 0.9, 0.7 }, x = -0.95, y = 1.4, rotation = { 0, 0, 30 }, color = "#ffffff" },
             part "WingR" { shape = "sphere", size = { 0.3, 0.9, 0.7 }, x = 0.95, y = 1.4, rotation = { 0, 0, -30 }, color = "#ffffff" } }
  elseif kind == "tail" then
    return { part "Tail" { shape = "cone", size = { 0.5, 1.2, 0.5 }, y = 1.1, z = 0.9, rotation = { 70, 0, 0 }, color = "#ffffff" } }
  end
  return {}
end

-- The parts of a model, which its clips move.
local function body_of(look)
  return object "Body" {
    part "Torso" { shape = "sphere", size = { 1.6, 1.5, 1.4 }, y = 1.2, color = look.body, outline = true },
    part "Belly" { shape = "sphere", size = { 1.0, 0.9, 0.5 }, y = 1.1, z = -0.5, color = look.belly or "#fff6e0" },
    part "Head" { shape = "sphere", size = 1.35, y = 2.45, color = look.head or look.body, outline = true },
    part "EyeL" { shape = "sphere", size = 0.22, x = -0.26, y = 2.55, z = -0.6, color = INK },
    part "EyeR" { shape = "sphere", size = 0.22, x = 0.26, y = 2.55, z = -0.6, color = INK },
    part "Cheek" { shape = "sphere", size = { 0.5, 0.2, 0.2 }, y = 2.25, z = -0.6, color = "#ff9aa2" },
    part "FootL" { shape = "sphere", size = { 0.55, 0.4, 0.7 }, x = -0.4, y = 0.25, color = look.feet or look.body },
    part "FootR" { shape = "sphere", size = { 0.55, 0.4, 0.7 }, x = 0.4, y = 0.25, color = look.feet or look.body },
    ears(look.ears, look.trim or look.body),
    held(look.holds),
  }
end

local function fighter(name, look)
  return object(name) { active = false, scale = (look.scale or 2.2) * 1.5, with = {
      AuditFightRole = { attackDelay = 0.5, attackEffectShowDuration = 0.2 },
      Animation = { clip = stand, clips = ALL_CLIPS },
    },
    body_of(look),
    object "root" { object "Boold" { y = 4.3 } },
  }
end

-- In the order of the role ids: the nine pets, three enemy masters, then the player's boy and girl.
local roles = {
  fighter("Ember", { body = "#ff7a3d", ears = "cone", trim = "#ffd166", holds = "tail" }),
  fighter("Pip", { body = "#ffd84a", ears = "crest", holds = "wings" }),
  fighter("Moss", { body = "#6cc46a", ears = "round", trim = "#3e8e41", holds = "shell" }),
  fighter("Frost", { body = "#8fd3ff", ears = "horn", trim = "#ffffff", holds = "staff" }),
  fighter("Thorn", { body = "#3fa66b", ears = "cone", trim = "#a3e048", holds = "sword" }),
  fighter("Volt", { body = "#ffe14d", ears = "cone", trim = INK, holds = "staff" }),
  fighter("Boulder", { body = "#9a8f85", ears = "round", trim = "#6d645c", holds = "shell", scale = 2.6 }),
  fighter("Nova", { body = "#b28dff", ears = "horn", trim = "#ffd24a", holds = "wings" }),
  fighter("Gale", { body = "#7ee0c3", ears = "crest", holds = "tail" }),
  fighter("Goblin", { body = "#7fbf3f", head = "#9ad45a", ears = "cone", trim = "#5c8a2e", holds = "sword", scale = 2.7 }),
  fighter("Witch", { body = "#6a4c93", head = "#f2d0a9", ears = "hood", trim = "#3d2b56", holds = "staff", scale = 2.7 }),
  fighter("Ogre", { body = "#c0504d", head = "#d9735b", ears = "horn", trim = "#fff6e0", holds = "sword", scale = 3.0 }),
  fighter("Hero", { body = "#3b7dd8", head = "#f6d5b5", belly = "#ffffff", feet = "#6b4226", ears = "crown", holds = "sword", scale = 2.6 }),
  fighter("Heroine", { body = "#e75a9b", head = "#f6d5b5", belly = "#ffffff", feet = "#6b4226", ears = "crown", holds = "staff", scale = 2.6 }),
}

-- Effects, shots and boards: the templates of the pools ---------------------------------------------------------

local function effect(name, recipe)
  return object(name) { active = false, y = recipe.height or 2, with = { AuditEffect = { mDelTime = recipe.life or 0.8 } },
    object "Sparks" { with = { ParticleSystem = {
      looping = false, duration = 0.2, startLifetime = recipe.particleLife or 0.45, startSpeed = recipe.speed or 9,
      startSpeedRandom = 0.5, startSize = recipe.size or 1.2, startSizeRandom = 0.4, startColor = recipe.color,
      endColor = recipe.fade or "#ffffff00", endSize = recipe.endSize or 0.2, rateOverTime = recipe.rate or 0,
      bursts = { { time = 0, count = recipe.count or 18 } }, shape = recipe.shape or "Sphere", shapeRadius = 0.4,
      gravityModifier = recipe.gravity or 0, simulationSpace = "World", playOnAwake = false,
    } } },
  }
end

local effects = object "Effect" {
  effect("Velbrin_pg", { color = "#fff3b0", count = 14, speed = 12, size = 1.4, height = 2 }),                -- a swing
  effect("Orsappel_pg", { color = "#9fe8ff", count = 24, speed = 5, size = 1.0, height = 3, gravity = -1 }),  -- a cast
  effect("Hit_WuLi", { color = "#ffb347", count = 22, speed = 14, size = 1.5, height = 2.5, gravity = 1 }),   -- a blow
  effect("Hit_Shui", { color = "#6fd3ff", count = 26, speed = 10, size = 1.4, height = 2.5 }),                -- a splash
  effect("WaterBall_fx", { color = "#8fe3ff", count = 6, speed = 0.5, size = 2.2, endSize = 1.2, height = 3, life = 3,
                           particleLife = 0.25, rate = 60, fade = "#2f8cff00" }),
}

local fly_items = object "FlyItem" {
  object "WaterBall" { active = false, with = { AuditFlyItem = { speed = 90, effectPrefab = ref "Effect/WaterBall_fx" } } },
}

local function bar(name, tint)
  return object(name) { x = -1.35,
    part "Fill" { shape = "cube", size = { 2.7, 0.75, 0.46 }, x = 1.35, color = tint, collider = false } }
end

local boards = object "HeadBoard" {
  object "FightRoleUIPanel" { active = false,
    object "Blood" {
      part "Back" { shape = "cube", size = { 2.9, 0.95, 0.4 }, color = INK, collider = false },
      bar("Progress", "#5fd068"),
      bar("EnemyProgress", "#ff5a5a"),
    },
  },
}

-- Fight backdrops ----------------------------------------------------------------------------------------------

local function tree(x, z, crown, height)
  height = height or 1
  return object("Tree") { x = x, z = z, scale = height,
    part "Trunk" { shape = "cylinder", size = { 1.4, 5, 1.4 }, y = 2.5, color = "#8a5a2b", collider = false },
    part "Crown" { shape = "cone", size = { 7, 9, 7 }, y = 8.5, color = crown, collider = false },
  }
end

local function rock(x, z, tint, size)
  return part "Rock" { shape = "sphere", size = { size * 1.4, size, size }, x = x, y = size * 0.3, z = z, color = tint, collider = false }
end

local function backdrop(name, sky, ground, path, props)
  return object(name) { active = false,
    object "Camera" { x = 0, y = 72, z = -108, rotation = { 33, 0, 0 }, with = { Camera = {
      fieldOfView = 52, depth = -1, clearFlags = "SolidColor", backgroundColor = sky, cullingMask = WORLD_CAMERA, farClipPlane = 600 } } },
    sun "Sun" { rotation = { 50, 30, 0 }, color = "#fff4dc", intensity = 1.1 },
    part "Ground" { shape = "cube", size = { 240, 1, 260 }, x = -5, y = -0.5, z = 10, color = ground, collider = false },
    part "Path" { shape = "cube", size = { 90, 0.2, 120 }, x = -5, y = 0.05, z = 0, color = path, collider = false },
    props,
  }
end

local backdrops = object "FightScenes" {
  backdrop("Meadow", "#9fd8ff", "#7cc46a", "#c9e59a", {
    tree(-70, 30, "#3f9b4f", 1.3), tree(-62, -20, "#4fb35f"), tree(55, 40, "#3f9b4f", 1.2), tree(60, -15, "#57b86a"),
    tree(-50, 80, "#3f9b4f", 1.6), tree(35, 85, "#4fb35f", 1.5), rock(-48, -45, "#b7b0a6", 4), rock(45, -50, "#a69f95", 3),
  }),
  backdrop("Snow", "#cfe6ff", "#eef5ff", "#d7e6f5", {
    tree(-70, 30, "#2f6f5e", 1.4), tree(-60, -25, "#3a7d6a"), tree(58, 35, "#2f6f5e", 1.3), tree(62, -20, "#3a7d6a"),
    tree(-40, 85, "#2f6f5e", 1.7), tree(30, 90, "#3a7d6a", 1.5), rock(-50, -48, "#a9c4de", 4), rock(46, -52, "#bcd3ea", 3),
  }),
  backdrop("Desert", "#ffd9a0", "#eac27a", "#f3d9a4", {
    rock(-65, 25, "#c98b4f", 9), rock(60, 40, "#b8773f", 11), rock(-55, -40, "#d69a5c", 5), rock(52, -45, "#c98b4f", 4),
    rock(-30, 90, "#b8773f", 14), rock(40, 95, "#c98b4f", 12),
    part "Cactus" { shape = "cylinder", size = { 2, 9, 2 }, x = -45, y = 4.5, z = 5, color = "#5f9b4a", collider = false },
    part "Cactus2" { shape = "cylinder", size = { 2, 7, 2 }, x = 48, y = 3.5, z = 10, color = "#5f9b4a", collider = false },
  }),
}

-- The hub's scene ----------------------------------------------------------------------------------------------
-- One figure for each hub function along a meadow road; the camera slides along it.

local HUB_X = 2000

local function figure(name, kind, z, model, prop, other)
  return object(name) { x = 52, z = z, rotation = { 0, 90, 0 }, with = { MainSceneRole = { clickType = kind } },
    part "Hit" { shape = "cube", size = { 14, 18, 14 }, y = 9, with = { MeshRenderer = { enabled = false } } },
    part "Stand" { shape = "cylinder", size = { 13, 1, 13 }, y = 0.5, color = "#f4e3b2", collider = false },
    object "Model" { y = 1, scale = 2.1, with = { Animation = { clip = stand, clips = { stand } } },
      model,
    },
    prop,
    -- The tower's figure is the player's own character: the boy above, the girl here, shown by the hub.
    other and object "Other" { y = 1, scale = 2.1, active = false, with = { Animation = { clip = stand, clips = { stand } } },
      other,
    } or nil,
  }
end

local function prop_box(tint, icon_tint)
  return { part "Crate" { shape = "cube", size = { 4, 4, 4 }, x = 0, y = 2, z = 7, color = tint, collider = false },
           part "Lid" { shape = "cube", size = { 4.4, 0.8, 4.4 }, y = 4.4, z = 7, color = icon_tint, collider = false } }
end

local hub_figures = {
  figure("FightTower", "FightTotwer", 0,
    body_of { body = "#3b7dd8", head = "#f6d5b5", belly = "#ffffff", feet = "#6b4226", ears = "crown", holds = "sword" }, {
    part "Tower" { shape = "cylinder", size = { 7, 22, 7 }, y = 11, z = 10, color = "#c9b79c", collider = false },
    part "Roof" { shape = "cone", size = { 9, 7, 9 }, y = 25.5, z = 10, color = "#d9534f", collider = false } },
    body_of { body = "#e75a9b", head = "#f6d5b5", belly = "#ffffff", feet = "#6b4226", ears = "crown", holds = "staff" }),
  figure("MailObj", "Mail", -47, body_of { body = "#ffd84a", ears = "crest", holds = "wings" }, {
    part "Post" { shape = "cylinder", size = { 0.8, 6, 0.8 }, y = 3, z = 7, color = "#8a5a2b", collider = false },
    part "Box" { shape = "cube", size = { 3, 2.4, 4 }, y = 6.5, z = 7, color = "#3b7dd8", collider = false } }),
  figure("Equip", "Equip", -94, body_of { body = "#9a8f85", ears = "round", holds = "shell" }, {
    part "Anvil" { shape = "cube", size = { 5, 2, 2.5 }, y = 2.5, z = 7, color = "#5b6470", collider = false },
    part "Base" { shape = "cube", size = { 2.5, 1.5, 2 }, y = 0.8, z = 7, color = "#3e444c", collider = false } }),
  figure("Shop", "Shop", -141, body_of { body = "#ff7a3d", ears = "cone", trim = "#ffd166", holds = "tail" }, {
    part "Stall" { shape = "cube", size = { 9, 4, 4 }, y = 2, z = 8, color = "#c98b4f", collider = false },
    part "Awning" { shape = "cube", size = { 10, 0.6, 5 }, y = 8, z = 8, color = "#e8455a", collider = false },
    part "PoleL" { shape = "cylinder", size = { 0.5, 8, 0.5 }, x = -4.5, y = 4, z = 8, color = "#8a5a2b", collider = false },
    part "PoleR" { shape = "cylinder", size = { 0.5, 8, 0.5 }, x = 4.5, y = 4, z = 8, color = "#8a5a2b", collider = false } }),
  figure("Activity", "Activity", -188, body_of { body = "#b28dff", ears = "horn", trim = "#ffd24a", holds = "wings" }, {
    part "Balloon" { shape = "sphere", size = { 4, 5, 4 }, y = 12, z = 6, color = "#ffc83d", collider = false },
    part "String" { shape = "cylinder", size = { 0.15, 8, 0.15 }, y = 5.5, z = 6, color = "#ffffff", collider = false } }),
  figure("Backpack", "Backpack", -235, body_of { body = "#6cc46a", ears = "round", trim = "#3e8e41", holds = "shell" },
    prop_box("#8a5a2b", "#c98b4f")),
  figure("Log", "Log", -282, body_of { body = "#8fd3ff", ears = "horn", trim = "#ffffff", holds = "staff" }, {
    part "Board" { shape = "cube", size = { 6, 4, 0.6 }, y = 6, z = 8, color = "#f4e3b2", collider = false },
    part "Leg" { shape = "cylinder", size = { 0.6, 5, 0.6 }, y = 2.5, z = 8, color = "#8a5a2b", collider = false } }),
  figure("Recharge", "Recharge", -329, body_of { body = "#ffe14d", ears = "cone", trim = INK, holds = "staff" }, {
    part "Gem" { shape = "sphere", size = { 3.5, 4.5, 3.5 }, y = 5, z = 7, color = "#4fd1ff", collider = false } }),
  figure("Lineup", "Lineup", -376, body_of { body = "#7ee0c3", ears = "crest", holds = "tail" }, {
    part "Flag" { shape = "cube", size = { 4, 2.5, 0.3 }, x = 2, y = 9, z = 7, color = "#3fa66b", collider = false },
    part "Pole" { shape = "cylinder", size = { 0.4, 10, 0.4 }, y = 5, z = 7, color = "#ffffff", collider = false } }),
  figure("TaskObj", "Task", -420, body_of { body = "#3fa66b", ears = "cone", trim = "#a3e048", holds = "sword" },
    prop_box("#7a7a7a", "#ffd24a")),
}

local hub_trees = {}
for i = 0, 12 do
  local z = 30 - i * 37
  hub_trees[#hub_trees + 1] = tree(95 + (i % 3) * 9, z, (i % 2 == 0) and "#3f9b4f" or "#57b86a", 1.4 + (i % 3) * 0.3)
end

local hub = object "MainScene" { x = HUB_X, with = { MainPanelSceneController = {} },
  object "Camera" { x = -8, y = 38, z = 0, rotation = { 31, 90, 0 }, with = { Camera = {
    fieldOfView = 55, depth = -2, clearFlags = "SolidColor", backgroundColor = "#a6dcff", cullingMask = WORLD_CAMERA, farClipPlane = 800 } } },
  sun "Sun" { rotation = { 45, 60, 0 }, color = "#fff4dc", intensity = 1.1 },
  part "Ground" { shape = "cube", size = { 260, 1, 700 }, x = 60, y = -0.5, z = -200, color = "#7cc46a", collider = false },
  part "Road" { shape = "cube", size = { 12, 0.2, 700 }, x = 35, y = 0.05, z = -200, color = "#e8d8a8", collider = false },
  object "Figures" { hub_figures },
  object "Trees" { hub_trees },
}

-- Pools take what they hand out under their own objects.
local pools = {
  object "RolePool" { with = { SpawnPool = { poolName = "rolePool" } } },
  object "EffectPool" { with = { SpawnPool = { poolName = "effectPool" } } },
  object "FlyItemPool" { with = { SpawnPool = { poolName = "flyItemPool" } } },
  object "UIPool" { with = { SpawnPool = { poolName = "uiPool" } } },
}

local role_refs = {}
for i, role in ipairs(roles) do role_refs[i] = ref("Roles/" .. role.name) end

return {
  role_refs = role_refs,
  templates = { effects, fly_items, boards, object "Roles" { roles }, pools },
  backdrops = backdrops,
  hub = hub,
  WORLD_CAMERA = WORLD_CAMERA,
}
