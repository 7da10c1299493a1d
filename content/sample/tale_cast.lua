-- What the cut-scenes of the tale load: the traveller, who comes as a character model, the two effects by the fire,
-- their sounds and music, and the overlay over every cut-scene.

local figures = use "tale_figures"

bundle "role/Traveller"

local stride = figures.clips("traveller")
template(figures.build("Traveller", {
  robe = "#3f8f6b", belt = "#2a4d3f", skin = "#f2c9a0", hat = "#7a5a3a", hat_size = { 0.75, 0.3, 0.75 },
  carry = world.part "Pack" { shape = "cube", size = { 0.45, 0.55, 0.3 }, x = 0.3, y = 0.25, z = 0.35, color = "#b5763c", collider = false },
}, { with = { Animation = figures.animation(stride) } }))

bundle "effect"

template(object "CampFlames" { with = { ParticleSystem = {
  rateOverTime = 70, startLifetime = 0.7, startLifetimeRandom = 0.3, startSpeed = 1.6, startSpeedRandom = 0.6,
  startSize = 0.42, startSizeRandom = 0.2, endSize = 0.05, startColor = "#ffd25a", endColor = "#ff3d1a00",
  shape = "Cone", shapeAngle = 14, shapeRadius = 0.35, maxParticles = 200, simulationSpace = "World",
} } })

template(object "Fireflies" { with = { ParticleSystem = {
  rateOverTime = 9, startLifetime = 5, startLifetimeRandom = 2, startSpeed = 0.25, startSpeedRandom = 0.2,
  startSize = 0.09, endSize = 0.02, startColor = "#e8ff8a", endColor = "#b4ff6a00", gravityModifier = -0.01,
  shape = "Box", shapeBox = { 12, 2.5, 8 }, maxParticles = 90,
} } })

bundle "sound"

music "tale.mp3" { tempo = 72, chords = "Am F C G Am F E E", backing = "calm",
  { "flute", "A4 - C5 - E5 - D5 C5 | A4 - - - C5 - - . | E5 - G5 - E5 D5 C5 - | B4 - - - D5 - - . |"
    .. " A4 - C5 - E5 - A5 G5 | F5 - E5 - D5 - C5 - | B4 - G#4 - B4 - E5 - | E5 - - - . . . . |" },
  { "pad", pattern = "1 . . . 3 . . .", octave = 4, volume = 0.3 },
}
music "dawn.mp3" { tempo = 88, chords = "C G Am F C G F C", backing = "calm",
  { "bell", "E5 . G5 . C6 - . . | D6 . B5 . G5 - . . | C6 . A5 . E5 - . . | F5 . A5 . C6 - . . |"
    .. " E5 . G5 . C6 - . . | D6 . B5 . G5 - . . | A5 . F5 . A5 . C6 . | C6 - - - . . . . |" },
  { "flute", pattern = "1 . 3 . 5 . 3 .", octave = 5, volume = 0.25 },
}
sound "jq_ember.mp3" { { "bell", "G6 C7 E7", step = 0.05 }, { wave = "noise", pitch = 600, endPitch = 200, length = 0.35, decay = 0.3 } }
sound "jqkeeper_hum.mp3" { { "pad", "A3 C4 E4", step = 0.25 } }

bundle "ui/XuMuUI"

-- Its own canvas over every camera. The bars grow from the edges; the skip button waits in the top bar.
local GOLD, BAR = "#ffcf6b", "#07060cee"

local function detail_line(name, y, size, color)
  return ui.label(name) { text = "", left = 150, right = 36, y = y, h = 52, size = size, color = color, align = "left" }
end

template(ui.canvas "XuMuUI" { order = 40, with = { "XuMuUI" },
  ui.group "Center" {
    ui.plate "Glow" { w = 640, h = 260, color = "#00000088", radius = 60 },
    ui.label "Text" { text = "", w = 600, h = 220, size = 54, color = GOLD, shadow = true, line_spacing = 1.1 },
  },
  ui.panel "Detail" { w = 600, h = 360, y = 260, color = "#1d1836f0", radius = 40, frame = GOLD,
    ui.icon "Face" { sprite = "🧭", size = 96, left = 32, top = 36 },
    ui.label "Text" { text = "", left = 150, right = 36, top = 30, h = 70, size = 44, color = GOLD, align = "left" },
    detail_line("Text (2)", 45, 30, "#ffffff"),
    detail_line("Text (5)", -10, 30, "#c9c2ff"),
    detail_line("Text (7)", -65, 30, "#ffffff"),
    detail_line("Text (1)", -120, 30, "#9df2c4"),
  },
  ui.plate "Top" { top = 0, left = 0, right = 0, h = 170, color = BAR, radius = 0,
    ui.button "Skip" { icon = glyph "next", text = "Skip", right = 28, bottom = 24, w = 200, h = 80, color = "shade", image = { size = 40 } },
  },
  ui.plate "Bottom" { bottom = 0, left = 0, right = 0, h = 300, color = BAR, radius = 0,
    ui.label "Text" { text = "", left = 56, right = 56, top = 44, bottom = 60, size = 36, color = "#ffffff", align = "top_left", line_spacing = 1.15 },
  },
})
