-- The pictures and sounds of the board: ten hexagonal tiles, one for each last digit of a number.

local W, H = 124, 108

local function hexagon(inset)
  local a, b = W / 4 + inset / 2, W * 3 / 4 - inset / 2
  return ("M%g %g L%g %g L%g %g L%g %g L%g %g L%g %g Z"):format(
    a, inset, b, inset, W - inset, H / 2, b, H - inset, a, H - inset, inset, H / 2)
end

local COLOURS = {
  { "#7c8cff", "#4b57d6" }, { "#ff9f5a", "#f0662e" }, { "#ffd84a", "#f2a81d" }, { "#7fe07a", "#33b35a" },
  { "#5fd7f0", "#2a95d6" }, { "#ff7fb0", "#e0457d" }, { "#c08cff", "#8a4ee8" }, { "#ff6b6b", "#d63a3a" },
  { "#66e3c4", "#1fa88a" }, { "#ffb86b", "#c96f2a" },
}

local tiles = each(COLOURS, function(pair, index)
  return sprite("tile" .. (index - 1)) { svg = svg.drawing(W, H, {
    svg.path(hexagon(2), "#00000040"),
    svg.path(hexagon(4), { pair[1], pair[2] }),
    svg.path(hexagon(14), { "#ffffff50", "#ffffff00" }),
  }) }
end)

local slot = sprite "slot" { svg = svg.drawing(W, H, { svg.path(hexagon(4), "#ffffff22", { stroke = "#ffffff55", width = 3 }) }) }

-- The two number props: a round badge with a bar, or with a cross.
local function badge(name, tint, cross)
  local bars = { svg.rect(28, 56, 72, 16, 8, "white") }
  if cross then bars[2] = svg.rect(56, 28, 16, 72, 8, "white") end
  return sprite(name) { svg = svg.drawing(128, 128, {
    svg.circle(64, 66, 58, "#00000030"), svg.circle(64, 62, 58, tint), svg.circle(64, 50, 44, "#ffffff30"), bars,
  }) }
end
local minus_one = badge("minus_one", { "#ff9f5a", "#f0662e" }, false)
local plus_two = badge("plus_two", { "#7fe07a", "#2fa15a" }, true)

sound "tap" (sounds.pop)
sound "click" (sounds.click)
sound "merge" (sounds.sparkle)
sound "great" (sounds.success)
sound "perfect" (sounds.fanfare)
sound "unbelievable" { { "bell", "C6 E6 G6 C7 E7 G7", step = 0.07 }, { wave = "saw", pitch = 300, endPitch = 1200, length = 0.4, decay = 0.2 } }
sound "lose" (sounds.lose)

music "theme" {
  tempo = 112, chords = "C G Am F", backing = "lively",
  { "marimba", "E5 . G5 . C6 - B5 . | D6 . B5 . G5 - . . | C6 . A5 . E5 - A5 . | F5 . A5 . C6 - . ." },
  { "bell", pattern = "1 . 3 . 2 . 3 .", octave = 6, volume = 0.2 },
}

return { tiles = tiles, slot = slot, width = W, height = H, minus_one = minus_one, plus_two = plus_two }
