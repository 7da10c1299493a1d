-- White symbols for buttons, each in a square of 96.

local assets = require "kit.core.assets"
local svg = require "kit.ui.svg"
local fail = require("kit.core.errors").fail

local SPEAKER = "M16 39 H29 L46 24 V72 L29 57 H16 Z"

-- `line` is drawn with a thick pen, `solid` is filled.
local GLYPHS = {
  close = { line = "M26 26 L70 70 M70 26 L26 70", width = 17 },
  check = { line = "M20 50 L40 70 L76 28", width = 17 },
  plus = { line = "M48 20 V76 M20 48 H76", width = 17 },
  minus = { line = "M20 48 H76", width = 17 },
  back = { line = "M60 20 L32 48 L60 76", width = 17 },
  next = { line = "M36 20 L64 48 L36 76", width = 17 },
  up = { line = "M20 60 L48 32 L76 60", width = 17 },
  down = { line = "M20 36 L48 64 L76 36", width = 17 },
  menu = { line = "M20 25 H76 M20 48 H76 M20 71 H76" },
  play = { solid = "M32 20 L78 48 L32 76 Z" },
  pause = { solid = "M27 22 H37 V74 H27 Z M59 22 H69 V74 H59 Z" },
  home = { solid = "M48 16 L82 47 H72 V78 H59 V56 H37 V78 H24 V47 H14 Z" },
  star = { solid = "M48 14 L58 37 L83 39 L64 56 L70 80 L48 67 L26 80 L32 56 L13 39 L38 37 Z" },
  heart = { solid = "M48 78 C-4 44 28 4 48 34 C68 4 100 44 48 78 Z" },
  retry = { line = "M72 62 A27 27 0 1 1 66 29", solid = "M78 18 V40 H56 Z" },
  help = { line = "M32 33 C33 12 66 13 64 34 C63 45 48 45 48 57 M48 78 V78.1" },
  info = { line = "M48 44 V76 M48 20 V20.1", width = 17 },
  sound = { solid = SPEAKER, line = "M61 38 Q68 48 61 58 M72 26 Q89 48 72 70", width = 8 },
  mute = { solid = SPEAKER, line = "M63 38 L83 58 M83 38 L63 58", width = 8 },
  music = { line = "M38 68 V26 L74 18 V60", width = 9, solid = "M18 69 a10 9 0 1 0 20 0 a10 9 0 1 0 -20 0 M54 61 a10 9 0 1 0 20 0 a10 9 0 1 0 -20 0" },
  lock = { solid = "M25 46 H71 V79 H25 Z", line = "M34 44 V32 A14 14 0 0 1 62 32 V44", width = 9 },
  gear = {
    width = 15,
    line = "M27 48 a21 21 0 1 0 42 0 a21 21 0 1 0 -42 0 M48 16 V24 M48 72 V80 M16 48 H24 M72 48 H80"
      .. " M25.4 25.4 L31 31 M65 65 L70.6 70.6 M70.6 25.4 L65 31 M31 65 L25.4 70.6",
  },
}

return function(name)
  local glyph = GLYPHS[name] or fail('there is no glyph "%s"', name)
  local function layer(paint, drop)
    return {
      glyph.line and svg.path(glyph.line, nil, { stroke = paint, width = glyph.width or 13, at = { 0, drop } }) or false,
      glyph.solid and svg.path(glyph.solid, paint, { stroke = paint, width = 8, at = { 0, drop } }) or false,
    }
  end
  return assets.sprite {
    { svg = svg.drawing(96, 96, layer("black", 5)), opacity = 0.25 },
    { svg = svg.drawing(96, 96, layer("white", 0)) },
  }
end
