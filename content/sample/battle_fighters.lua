-- The fighters of the battle, made of shapes, each a character model of its own bundle "role/<name>". A fighter
-- stands on its feet at its origin and faces -z. Its body hangs on "root/Bip01", which the clips move, and effects
-- hang on the mount "root/Bip01/qua" at its chest. Every fighter has the clips "stand", "run", "wound" and "die",
-- and the clip of its own way of fighting: "attack", "shoot" or "cast".

local BODY = "root/Bip01"
local ARM, ARM2 = BODY .. "/ArmR", BODY .. "/ArmL"
local LEG, LEG2 = BODY .. "/LegR", BODY .. "/LegL"

local function key(time, angles) return { time, angles } end

-- The clips of one fighter, made anew in each fighter's bundle.
local function clips(way)
  local stand = clip "stand" { wrap = "Loop",
    { path = BODY, move = { { 0, { 0, 0, 0 } }, { 0.8, { 0, 0.05, 0 } }, { 1.6, { 0, 0, 0 } } } },
    { path = ARM, rotate = { key(0, { 0, 0, 10 }), key(0.8, { 0, 0, 14 }), key(1.6, { 0, 0, 10 }) } },
    { path = ARM2, rotate = { key(0, { 0, 0, -10 }), key(0.8, { 0, 0, -14 }), key(1.6, { 0, 0, -10 }) } },
  }

  local run = clip "run" { wrap = "Loop",
    { path = BODY, move = { { 0, { 0, 0, 0 } }, { 0.12, { 0, 0.14, 0 } }, { 0.25, { 0, 0, 0 } }, { 0.37, { 0, 0.14, 0 } }, { 0.5, { 0, 0, 0 } } },
      rotate = { key(0, { -12, 0, 0 }), key(0.5, { -12, 0, 0 }) } },
    { path = ARM, rotate = { key(0, { -50, 0, 8 }), key(0.25, { 50, 0, 8 }), key(0.5, { -50, 0, 8 }) } },
    { path = ARM2, rotate = { key(0, { 50, 0, -8 }), key(0.25, { -50, 0, -8 }), key(0.5, { 50, 0, -8 }) } },
    { path = LEG, rotate = { key(0, { 45, 0, 0 }), key(0.25, { -45, 0, 0 }), key(0.5, { 45, 0, 0 }) } },
    { path = LEG2, rotate = { key(0, { -45, 0, 0 }), key(0.25, { 45, 0, 0 }), key(0.5, { -45, 0, 0 }) } },
  }

  -- Thrown back by the blow, and up again.
  local wound = clip "wound" { wrap = "Once",
    { path = BODY, move = { { 0, { 0, 0, 0 } }, { 0.08, { 0, 0.05, 0.25 } }, { 0.45, { 0, 0, 0 } } },
      rotate = { key(0, { 0, 0, 0 }), key(0.08, { 22, 0, 0 }), key(0.45, { 0, 0, 0 }) } },
    { path = ARM, rotate = { key(0, { 0, 0, 10 }), key(0.08, { -60, 0, 30 }), key(0.45, { 0, 0, 10 }) } },
    { path = ARM2, rotate = { key(0, { 0, 0, -10 }), key(0.08, { -60, 0, -30 }), key(0.45, { 0, 0, -10 }) } },
  }

  -- Falls on its back and stays down.
  local die = clip "die" { wrap = "ClampForever",
    { path = BODY, move = { { 0, { 0, 0, 0 } }, { 0.25, { 0, 0.3, 0.3 } }, { 0.6, { 0, 0.25, 0.9 } } },
      rotate = { key(0, { 0, 0, 0 }), key(0.25, { 40, 0, 0 }), key(0.6, { 88, 0, 0 }) } },
    { path = ARM, rotate = { key(0, { 0, 0, 10 }), key(0.6, { -20, 0, 70 }) } },
    { path = ARM2, rotate = { key(0, { 0, 0, -10 }), key(0.6, { -20, 0, -70 }) } },
  }

  -- A swing from over the shoulder; the blow lands at 0.35 s.
  local attack = clip "attack" { wrap = "Once",
    { path = BODY, rotate = { key(0, { 0, 0, 0 }), key(0.2, { 8, -25, 0 }), key(0.35, { -14, 30, 0 }), key(0.8, { 0, 0, 0 }) } },
    { path = ARM, rotate = { key(0, { 0, 0, 10 }), key(0.2, { 150, 0, 20 }), key(0.35, { -40, 0, 10 }), key(0.8, { 0, 0, 10 }) } },
  }

  -- The bow comes up, the string is drawn and let go at 0.4 s.
  local shoot = clip "shoot" { wrap = "Once",
    { path = ARM2, rotate = { key(0, { 0, 0, -10 }), key(0.2, { 90, 0, 0 }), key(0.6, { 90, 0, 0 }), key(0.85, { 0, 0, -10 }) } },
    { path = ARM, rotate = { key(0, { 0, 0, 10 }), key(0.2, { 90, 0, 0 }), key(0.38, { 70, 0, 20 }), key(0.42, { 90, 0, 0 }), key(0.85, { 0, 0, 10 }) } },
    { path = BODY, rotate = { key(0, { 0, 0, 0 }), key(0.38, { -6, 0, 0 }), key(0.45, { 4, 0, 0 }), key(0.85, { 0, 0, 0 }) } },
  }

  -- Both arms up, the body rises, and the spell goes off at 0.6 s.
  local cast = clip "cast" { wrap = "Once",
    { path = BODY, move = { { 0, { 0, 0, 0 } }, { 0.45, { 0, 0.3, 0 } }, { 0.65, { 0, 0.3, 0 } }, { 1.1, { 0, 0, 0 } } } },
    { path = ARM, rotate = { key(0, { 0, 0, 10 }), key(0.45, { 160, 0, 20 }), key(0.65, { 80, 0, 10 }), key(1.1, { 0, 0, 10 }) } },
    { path = ARM2, rotate = { key(0, { 0, 0, -10 }), key(0.45, { 160, 0, -20 }), key(0.65, { 80, 0, -10 }), key(1.1, { 0, 0, -10 }) } },
  }

  local moves = { attack = attack, shoot = shoot, cast = cast }
  return { stand, run, wound, die, moves[way] }, stand
end

local function leg(name, x, look)
  return object(name) { x = x, y = 0.62,
    world.part "Leg" { shape = "cylinder", size = { 0.2, 0.62, 0.2 }, y = -0.31, color = look.legs },
  }
end

-- One arm, hanging from the shoulder, with what its hand holds.
local function arm(name, x, look, holds)
  return object(name) { x = x, y = 1.32,
    world.part "Sleeve" { shape = "cylinder", size = { 0.17, 0.6, 0.17 }, y = -0.28, color = look.sleeve or look.body },
    holds or false,
  }
end

local fighters = {}

-- `look` holds the colours and what each hand carries; `way` is "attack", "shoot" or "cast".
function fighters.build(name, way, look)
  bundle("role/" .. name)
  local set, stand = clips(way)
  template(object(name) { with = { Animation = { clips = set, clip = stand } },
    object "root" {
      object "Bip01" {
        leg("LegR", 0.15, look), leg("LegL", -0.15, look),
        world.part "Body" { shape = look.robe and "cone" or "cylinder", size = look.robe and { 0.85, 1.05, 0.75 } or { 0.62, 0.78, 0.5 },
          y = look.robe and 1.05 or 1.0, color = look.body, outline = true },
        world.part "Belt" { shape = "cylinder", size = { 0.64, 0.1, 0.52 }, y = 0.82, color = look.belt },
        world.part "Head" { shape = "sphere", size = { 0.56, 0.56, 0.56 }, y = 1.68, color = look.skin, outline = true },
        world.part "Eye" { shape = "sphere", size = { 0.09, 0.11, 0.05 }, x = -0.11, y = 1.72, z = -0.26, color = "#1c1430" },
        world.part "Eye2" { shape = "sphere", size = { 0.09, 0.11, 0.05 }, x = 0.11, y = 1.72, z = -0.26, color = "#1c1430" },
        world.part "Hat" { shape = look.hat_shape or "cone", size = look.hat_size or { 0.66, 0.5, 0.66 }, y = look.hat_y or 2.05,
          color = look.hat, outline = true, collider = false },
        object "qua" { y = 1.15 },
        arm("ArmR", 0.42, look, look.right),
        arm("ArmL", -0.42, look, look.left),
      },
    },
  })
end

-- What hands hold, hanging from the hand at the end of the sleeve.
function fighters.sword(color)
  return world.part "Sword" { shape = "cube", size = { 0.1, 0.95, 0.05 }, y = -0.55, z = -0.42, rotation = { -80, 0, 0 }, color = color or "#dfe6ef", collider = false }
end

function fighters.club()
  return world.part "Club" { shape = "cone", size = { 0.26, 0.9, 0.26 }, y = -0.55, z = -0.4, rotation = { 100, 0, 0 }, color = "#7a4d2a" }
end

function fighters.shield(color)
  return world.part "Shield" { shape = "cylinder", size = { 0.7, 0.08, 0.7 }, y = -0.45, z = -0.12, rotation = { 90, 0, 0 }, color = color, outline = true }
end

function fighters.bow()
  return world.part "Bow" { shape = "cylinder", size = { 0.07, 1.2, 0.07 }, y = -0.58, z = -0.1, color = "#8a5a2b" }
end

function fighters.staff(gem)
  return object "Staff" { y = -0.55,
    world.part "Pole" { shape = "cylinder", size = { 0.07, 1.5, 0.07 }, y = 0.2, color = "#6b4325" },
    world.part "Gem" { shape = "sphere", size = { 0.24, 0.24, 0.24 }, y = 1.0, color = gem },
  }
end

return fighters
