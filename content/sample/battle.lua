-- The battle in the meadow: seven heroes on the left against seven raiders on the right. BattleManager.lua drives it
-- through each fighter's RoleBehaviour: they run in and strike, shoot arrows and stones, cast fire and shadow, heal,
-- take wounds and fall, with floating numbers over their heads and the camera shaking at the heavy blows.

local fighters = use "battle_fighters"

-- Heroes.
fighters.build("Knight", "attack", { body = "#4a78c8", belt = "#ffcf6b", legs = "#2d3a5a", skin = "#f2c9a0", hat = "#c8ced8",
  hat_shape = "sphere", hat_size = { 0.62, 0.42, 0.62 }, hat_y = 1.86, right = fighters.sword(), left = fighters.shield("#3a5fa8") })
fighters.build("Archer", "shoot", { body = "#3f8f5b", belt = "#6b4325", legs = "#3b2a1a", skin = "#f5d2b0", hat = "#2f6b44",
  right = false, left = fighters.bow() })
fighters.build("Mage", "cast", { robe = true, body = "#7a4bd0", belt = "#ffcf6b", legs = "#3b2a7a", skin = "#f2c9a0", hat = "#4b2a9a",
  hat_size = { 0.7, 0.8, 0.7 }, hat_y = 2.15, right = fighters.staff("#ff8a3a") })
fighters.build("Cleric", "cast", { robe = true, body = "#f4f1e8", belt = "#e0b040", legs = "#c9c2b8", skin = "#e8b890", hat = "#e0b040",
  hat_shape = "cylinder", hat_size = { 0.5, 0.3, 0.5 }, hat_y = 2.0, right = fighters.staff("#7dffb0") })
-- Raiders.
fighters.build("Goblin", "attack", { body = "#8a5a2b", belt = "#3b2a1a", legs = "#4b3520", skin = "#7cc24a", hat = "#5a3b22",
  hat_size = { 0.5, 0.35, 0.5 }, right = fighters.club(), left = false })
fighters.build("Slinger", "shoot", { body = "#a04a3a", belt = "#3b2a1a", legs = "#4b3520", skin = "#6fb04a", hat = "#7a2a2a",
  hat_shape = "sphere", hat_size = { 0.6, 0.3, 0.6 }, hat_y = 1.9, right = false, left = fighters.bow() })
fighters.build("Shaman", "cast", { robe = true, body = "#3a3a5a", belt = "#c04ad0", legs = "#2a2a3a", skin = "#8fd070", hat = "#c04ad0",
  hat_size = { 0.6, 0.9, 0.6 }, hat_y = 2.2, right = fighters.staff("#d070ff") })

bundle "effect"

-- Sparks of a blow; a spell's burst also comes "Big", its sparks larger, for a critical blow.
local function burst(name, count, colors, settings, has_big)
  local system = merge({
    looping = false, duration = 0.5, rateOverTime = 0, bursts = { { time = 0, count = count } },
    startLifetime = 0.4, startLifetimeRandom = 0.15, startSpeed = 5, startSpeedRandom = 2, startSize = 0.28, startSizeRandom = 0.1,
    endSize = 0.03, startColor = colors[1], endColor = colors[2], shape = "Sphere", shapeRadius = 0.2, maxParticles = count,
    gravityModifier = 0.4,
  }, settings or {})
  template(object(name) { with = { ParticleSystem = system } })
  if has_big then template(object("Big" .. name) { with = { ParticleSystem = system, ScaleParticles = { size = 1.8 } } }) end
end

burst("HitSpark", 24, { "#fff6b0", "#ff5a1a00" })
burst("Explosion", 60, { "#ffd25a", "#ff3d1a00" }, { startSpeed = 6, startSize = 0.6, endSize = 0.15, startLifetime = 0.6, gravityModifier = -0.3 }, true)
burst("ShadowBurst", 40, { "#e8b0ff", "#5a1a9a00" }, { startSpeed = 4, startSize = 0.45, gravityModifier = -0.2 }, true)

-- The steel's arc in front of a striking fighter, from the start of the swing to its end.
template(object "Slash" { with = { ParticleSystem = {
  looping = false, duration = 0.4, rateOverTime = 0, bursts = { { time = 0.28, count = 30 } }, startLifetime = 0.25,
  startSpeed = 7, startSize = 0.3, endSize = 0.05, startColor = "#ffffff", endColor = "#9fd8ff00", shape = "Cone", shapeAngle = 50,
  shapeRadius = 0.1, maxParticles = 30,
} } })

-- Light rising round a caster; the spell's colour follows the caster's gem.
local function glow(name, from, to)
  template(object(name) { with = { ParticleSystem = {
    rateOverTime = 70, startLifetime = 0.7, startSpeed = 0.3, startSize = 0.22, endSize = 0.04, startColor = from, endColor = to,
    shape = "Box", shapeBox = { 1.4, 0.1, 1.4 }, gravityModifier = -0.6, maxParticles = 80, simulationSpace = "World",
  } } })
end

glow("FireGlow", "#ffb04a", "#ff3d1a00")
glow("ShadowGlow", "#d890ff", "#4a1a8a00")
glow("HealGlow", "#b0ffc8", "#2ad07000")

-- A whirl that lifts the fighter on its mount "TargetPoint1" off the ground, spins it and drops it again.
local lift = clip "vortex_lift" { wrap = "Once",
  { path = "TargetPoint1", move = { { 0, { 0, 0, 0 } }, { 0.4, { 0, 1.8, 0 } }, { 0.85, { 0, 1.6, 0 } }, { 1.05, { 0, 0, 0 } } },
    rotate = { { 0, { 0, 0, 0 } }, { 0.5, { 0, 180, 0 } }, { 1.05, { 0, 360, 0 } } } },
}
template(object "Vortex" { with = {
    Animation = { clips = { lift }, clip = lift },
    ParticleSystem = { rateOverTime = 90, startLifetime = 0.6, startSpeed = 1.2, startSize = 0.3, endSize = 0.05,
      startColor = "#d890ff", endColor = "#4a1a8a00", shape = "Cone", shapeAngle = 25, shapeRadius = 0.7,
      gravityModifier = -0.8, maxParticles = 80 },
  },
  object "TargetPoint1" {},
})

-- Projectiles fly along their forward axis; each leaves a trail in the world behind it.
local function trail(from, to, size)
  return object "Trail" { with = { ParticleSystem = {
    rateOverTime = 90, startLifetime = 0.3, startSpeed = 0.2, startSize = size, endSize = 0.02, startColor = from, endColor = to,
    shape = "Sphere", shapeRadius = 0.05, maxParticles = 60, simulationSpace = "World",
  } } }
end

template(object "Arrow" {
  world.part "Shaft" { shape = "cylinder", size = { 0.05, 0.9, 0.05 }, rotation = { 90, 0, 0 }, color = "#8a5a2b" },
  world.part "Tip" { shape = "cone", size = { 0.12, 0.2, 0.12 }, z = 0.5, rotation = { 90, 0, 0 }, color = "#dfe6ef" },
  trail("#ffffffaa", "#ffffff00", 0.08),
})
template(object "Stone" {
  world.part "Rock" { shape = "sphere", size = { 0.28, 0.24, 0.28 }, color = "#8d8aa0", outline = true },
  trail("#d8d2ccaa", "#d8d2cc00", 0.12),
})
template(object "Fireball" {
  world.part "Core" { shape = "sphere", size = { 0.5, 0.5, 0.5 }, color = "#ffd25a" },
  trail("#ffb03a", "#ff3d1a00", 0.45),
})
template(object "ShadowBolt" {
  world.part "Core" { shape = "sphere", size = { 0.42, 0.42, 0.42 }, color = "#c070ff" },
  trail("#d890ff", "#4a1a8a00", 0.38),
})

bundle "scenes/Battle"

local function rock(name, x, z, size, color)
  return world.part(name) { shape = "sphere", size = { size * 1.3, size * 0.8, size }, x = x, y = size * 0.2, z = z, color = color or "#9a96a8", outline = true }
end

local function bush(name, x, z, size)
  return world.part(name) { shape = "sphere", size = { size * 1.4, size, size * 1.2 }, x = x, y = size * 0.35, z = z, color = "#4f9a4a", outline = true }
end

local function banner(name, x, z, color)
  return object(name) { x = x, z = z,
    world.part "Pole" { shape = "cylinder", size = { 0.12, 3.6, 0.12 }, y = 1.8, color = "#6b4325" },
    world.part "Cloth" { shape = "cube", size = { 1.1, 0.9, 0.05 }, x = 0.6, y = 3.1, color = color, outline = true, collider = false },
  }
end

scene "Battle" {
  object "logic" {},
  world.sun "Sun" { rotation = { 55, -30, 0 }, color = "#fff0d8", intensity = 1.05 },
  -- The shake moves the camera on its rig, which stays where the battle looks from.
  object "Battle Rig" { y = 20, z = -19.5, rotation = { 46, 0, 0 }, with = { "ShakeCamera" },
    object "Battle Camera" { with = { Camera = { fieldOfView = 40, depth = -1, backgroundColor = "#9fd4f0", nearClipPlane = 0.5, farClipPlane = 120 } } },
  },
  object "Meadow" {
    world.part "Ground" { shape = "cube", size = { 60, 1, 50 }, y = -0.5, color = "#8cc063", collider = false },
    world.part "Field" { shape = "cylinder", size = { 16, 0.04, 16 }, y = 0.02, color = "#b8c97a", collider = false },
    world.part "Path" { shape = "cube", size = { 60, 0.04, 2.2 }, y = 0.03, z = 10.5, color = "#d9c9a0", collider = false },
    rock("Rock", -8.5, 6.5, 1.4), rock("Rock2", 8, 7.5, 1.8), rock("Rock3", 7.6, -5.5, 1.1), rock("Rock4", -8, -6, 0.9, "#b0a890"),
    bush("Bush", -6.5, 9, 1.6), bush("Bush2", 4.5, 10, 1.9), bush("Bush3", -9.5, 0.5, 1.3), bush("Bush4", 9.8, 1, 1.5),
    banner("Banner", -7.2, 3.2, "#3a5fa8"), banner("Banner2", 7.2, 3.2, "#a03a3a"),
  },
  -- The fighters stand on the field, whose units are a tenth of the world's, so that a run ends in a short step.
  object "Field" { scale = 0.1 },
}

bundle "ui/BattlePanel"

-- Sprite words of the floating numbers: red for damage, gold for a critical blow, green for healing.
local DIGITS = {
  ["0"] = "M20 6 C9 6 7 18 7 28 C7 38 9 50 20 50 C31 50 33 38 33 28 C33 18 31 6 20 6 Z",
  ["1"] = "M11 15 L22 6 V50",
  ["2"] = "M8 17 C8 3 33 3 32 17 C31 29 9 36 8 50 H33",
  ["3"] = "M8 11 C14 3 32 4 31 15 C30 24 21 26 17 27 C25 27 33 31 33 39 C33 52 12 53 7 45",
  ["4"] = "M27 50 V6 L6 36 H35",
  ["5"] = "M31 6 H11 L9 25 C14 21 33 20 33 36 C33 52 12 53 7 45",
  ["6"] = "M30 8 C14 4 7 20 7 34 C7 46 13 51 20 51 C29 51 33 44 33 37 C33 28 27 24 20 24 C13 24 8 29 7 34",
  ["7"] = "M6 6 H34 L16 50",
  ["8"] = "M20 27 C11 27 9 21 9 16 C9 9 14 5 20 5 C26 5 31 9 31 16 C31 21 29 27 20 27 C10 27 7 33 7 39 C7 46 12 51 20 51 C28 51 33 46 33 39 C33 33 30 27 20 27 Z",
  ["9"] = "M33 22 C32 29 27 32 20 32 C12 32 7 27 7 19 C7 10 13 5 20 5 C29 5 33 12 33 22 C33 36 28 51 10 49",
  ["+"] = "M20 15 V41 M7 28 H33",
  ["-"] = "M9 28 H31",
}

local INKS = { r = "#ff6a4a", y = "#ffd23f", g = "#6ee89a" }

local sprites = {}
for ink, paint in pairs(INKS) do
  for glyph, data in pairs(DIGITS) do
    sprites[#sprites + 1] = sprite(ink .. glyph) { svg = svg.drawing(40, 56, {
      svg.path(data, false, { stroke = "#2a1020", width = 13 }),
      svg.path(data, false, { stroke = paint, width = 6.5 }),
    }) }
  end
end
-- A star before a critical number.
sprites[#sprites + 1] = sprite "ystar" { svg = svg.drawing(56, 56, { svg.star(28, 29, 25, 11, 5, "#ffd23f", { stroke = "#2a1020", width = 4 }) }) }

template(ui.image "Digit" { w = 40, h = 56 })
template(ui.row "Word" { spacing = -6, fit = true, h = 56, align = "center" })
template(ui.label "LootLine" { text = "", w = 160, h = 24, size = 16, color = "#ffd23f", outline = true, align = "left", shrink = false,
  with = { "KeFontColor" } })

-- Over each fighter: its strength, and the anchor of its numbers. BattleManager.lua keeps them over the heads.
local function plate(name)
  return ui.group(name) { w = 120, h = 40, active = false,
    ui.bar "Life" { w = 96, h = 16, value = 1, color = "danger" },
    ui.group "Numbers" { w = 10, h = 10, y = 16, scale = 0.32, with = {
      FightImageManager = { image = template "Digit", fightWords = template "Word", fightSprites = sprites },
      HUDText = { mFightImageMgr = ref "." },
    } },
  }
end

local function side(name, icon, text, color, anchor_right)
  return ui.chip(name) { icon = icon, text = text, w = 170, h = 76, color = color, top = 150,
    left = (not anchor_right) and 28 or nil, right = anchor_right and 28 or nil }
end

-- The battle's own interface: the way back, the round, the two sides' strength, the battle log and the end.
template(ui.group "BattlePanel" { with = { ScreenAdaptation = { mAdaptationMode = "TopBlack" } },
  ui.group "Plates" { each(14, function(_, i) return plate("Plate" .. i) end) },
  ui.button "Back" { icon = glyph "back", text = "Camp", left = 28, top = 40, w = 210, h = 88, color = "secondary", image = { size = 44 } },
  ui.chip "Round" { icon = "⚔", text = "Round 1", right = 28, top = 46, w = 250, h = 76, color = "shade" },
  side("Heroes", "🛡", "7", "primary", false),
  side("Raiders", "👹", "7", "danger", true),
  -- The gold that each fallen raider leaves pops up from the purse, each piece pushing the last one up.
  ui.chip "Purse" { icon = "🪙", text = "0", left = 28, top = 240, w = 170, h = 76, color = "accent",
    ui.group "Loot" { w = 10, h = 10, x = 40, y = 40, scale = 2, with = { HUDTextFactory = { mPrefab = template "LootLine" } } },
  },
  -- What happened last.
  ui.panel "Log" { left = 28, right = 28, bottom = 40, h = 120, color = "#1d1836d0", radius = 28,
    ui.label "Text" { text = "", fill = 16, size = 30, color = "#ffffff" },
  },
  ui.panel "End" { w = 560, h = 420, active = false, frame = "#ffcf6b",
    ui.icon "Cup" { sprite = "🏆", size = 130, top = 34 },
    ui.title "Title" { text = "Victory!", size = 64, top = 178 },
    ui.row "Buttons" { bottom = 36, w = 480, h = 96, spacing = 24, share = true,
      ui.button "Again" { icon = glyph "retry", text = "Again", color = "primary", image = { size = 44 } },
      ui.button "Leave" { icon = glyph "home", text = "Camp", color = "secondary", image = { size = 44 } },
    },
  },
})

bundle "sound"

music "battle.mp3" { tempo = 132, chords = "Am F G Em Am F E E", backing = "lively",
  { "brass", "A4 . C5 E5 A5 - G5 . | F5 . E5 D5 C5 - . . | D5 . E5 G5 B5 - A5 . | G5 . E5 . B4 - . . |"
    .. " A4 . C5 E5 A5 - C6 . | B5 . A5 F5 E5 - . . | G#4 . B4 E5 G#5 - . . | E5 - - . B4 - - . |" },
  { "drums", "k . s . k k s . | k . s . k k s h |" },
}
sound "battle_hit.mp3" (sounds.hit)
sound "battle_blast.mp3" (sounds.blast)
sound "battle_shot.mp3" (sounds.whoosh)
sound "battle_heal.mp3" (sounds.sparkle)
sound "battle_won.mp3" (sounds.fanfare)
sound "battle_lost.mp3" (sounds.lose)
