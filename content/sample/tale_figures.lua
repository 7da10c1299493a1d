-- The people of the tale, made of shapes. Each stands on its feet at its origin and faces -z; the clips move the
-- "Body" below it, so that the cut-scene may place and walk the figure itself.

local figures = {}

-- A robe, a head, a hat, a raised arm and what each carries; `look` holds the colours.
function figures.build(name, look, settings)
  local props = merge(settings or {}, {})
  props[#props + 1] = object "Body" {
      world.part "Robe" { shape = "cone", size = { 0.9, 1.3, 0.9 }, y = 0.65, color = look.robe, outline = true },
      world.part "Belt" { shape = "cylinder", size = { 0.56, 0.08, 0.56 }, y = 0.86, color = look.belt },
      world.part "Head" { shape = "sphere", size = { 0.5, 0.5, 0.5 }, y = 1.5, color = look.skin, outline = true },
      world.part "Eye" { shape = "sphere", size = { 0.07, 0.07, 0.04 }, x = -0.1, y = 1.55, z = -0.23, color = "#1c1430" },
      world.part "Eye2" { shape = "sphere", size = { 0.07, 0.07, 0.04 }, x = 0.1, y = 1.55, z = -0.23, color = "#1c1430" },
      world.part "Hat" { shape = "cone", size = look.hat_size or { 0.62, 0.55, 0.62 }, y = 1.92, color = look.hat, outline = true },
      object "Arm" { x = 0.3, y = 1.15,
        world.part "Sleeve" { shape = "cylinder", size = { 0.15, 0.55, 0.15 }, y = -0.26, color = look.robe },
        world.part "Hand" { shape = "sphere", size = { 0.15, 0.15, 0.15 }, y = -0.56, color = look.skin },
      },
      object "Arm2" { x = -0.3, y = 1.15,
        world.part "Sleeve" { shape = "cylinder", size = { 0.15, 0.55, 0.15 }, y = -0.26, color = look.robe },
        world.part "Hand" { shape = "sphere", size = { 0.15, 0.15, 0.15 }, y = -0.56, color = look.skin },
        look.carry or false,
      },
    }
  return object(name)(props)
end

-- Breathing, a wave, a bow and a walk, named after the figure: "keeper_idle" and so on.
function figures.clips(prefix)
  return {
    idle = clip(prefix .. "_idle") { wrap = "Loop",
      { path = "Body", move = { { 0, { 0, 0, 0 } }, { 1, { 0, 0.04, 0 } }, { 2, { 0, 0, 0 } } } },
      { path = "Body/Arm", rotate = { { 0, { 0, 0, 8 } }, { 1, { 0, 0, 12 } }, { 2, { 0, 0, 8 } } } },
    },
    wave = clip(prefix .. "_wave") { wrap = "Once",
      { path = "Body/Arm", rotate = { { 0, { 0, 0, 8 } }, { 0.4, { 0, 0, 150 } }, { 0.7, { 0, 0, 120 } },
        { 1.0, { 0, 0, 150 } }, { 1.3, { 0, 0, 120 } }, { 1.8, { 0, 0, 8 } } } },
    },
    bow = clip(prefix .. "_bow") { wrap = "Once",
      { path = "Body", rotate = { { 0, { 0, 0, 0 } }, { 0.5, { 28, 0, 0 } }, { 1.2, { 28, 0, 0 } }, { 1.7, { 0, 0, 0 } } } },
    },
    walk = clip(prefix .. "_walk") { wrap = "Loop",
      { path = "Body", move = { { 0, { 0, 0, 0 } }, { 0.25, { 0, 0.08, 0 } }, { 0.5, { 0, 0, 0 } }, { 0.75, { 0, 0.08, 0 } }, { 1, { 0, 0, 0 } } },
        rotate = { { 0, { 0, 0, -4 } }, { 0.5, { 0, 0, 4 } }, { 1, { 0, 0, -4 } } } },
      { path = "Body/Arm", rotate = { { 0, { -25, 0, 8 } }, { 0.5, { 25, 0, 8 } }, { 1, { -25, 0, 8 } } } },
    },
  }
end

-- An Animation with every clip of the set, playing none until the cut-scene says so.
function figures.animation(set)
  return { clips = { set.idle, set.wave, set.bow, set.walk }, playAutomatically = false }
end

return figures
