-- The farm's pictures: the field, the nine pieces, their covers, the highlight, the hit effects and the icons.

local TILE = 104

-- A rounded patch of ground in two tones, with a soft lip below.
local function patch(top, bottom, lip)
  return { svg = svg.drawing(TILE, TILE, {
    svg.rect(4, 8, TILE - 8, TILE - 10, 24, lip),
    svg.rect(4, 4, TILE - 8, TILE - 12, 24, { top, bottom }),
    svg.ellipse(34, 22, 18, 7, "#ffffff40"),
  }) }
end

local function piece(name, emoji, top, bottom, lip)
  return sprite(name) { patch(top, bottom, lip), { emoji = emoji, size = 74, y = 4 } }
end

-- The nine kinds in the order of their numbers: the name, the emoji and the patch's top, bottom and lip.
local KINDS = {
  { "grass", "🌿", "#b8ec7c", "#7ccf4c", "#4f9a32" },
  { "carrot", "🥕", "#ffe0a8", "#ffbf6a", "#d98a36" },
  { "pepper", "🌶️", "#ffd0b8", "#ff9f82", "#cf5f44" },
  { "tomato", "🍅", "#ffd6d0", "#ff9e94", "#d15a50" },
  { "orange", "🍊", "#fff0b0", "#ffd25a", "#d6a025" },
  { "watermelon", "🍉", "#d8f5c8", "#9fe08a", "#5aa548" },
  { "spider", "🕷️", "#e2d6f5", "#b9a2e6", "#7a5ab8" },
  { "lizard", "🦎", "#d6ecf5", "#9fcfe6", "#4f8fb0" },
  { "snake", "🐍", "#f5e0f0", "#dba2d2", "#9a5590" },
}

local pieces = each(KINDS, function(kind) return piece(unpack(kind)) end)

-- The same kinds, greyed for the handbook's locked entries.
local function dark(name, emoji)
  return sprite(name .. "_dark") { patch("#d8d2c4", "#b4ab98", "#8a806c"), { emoji = emoji, size = 74, y = 4, saturation = 0, opacity = 0.45 } }
end

local darks = each(KINDS, function(kind) return dark(kind[1], kind[2]) end)

-- A hidden cell lies under a bush; a previewed one under a sheet of morning mist.
local hidden = sprite "hidden" {
  { svg = svg.drawing(TILE, TILE, {
    svg.rect(4, 8, TILE - 8, TILE - 10, 24, "#3f6e2a"),
    svg.rect(4, 4, TILE - 8, TILE - 12, 24, { "#6cae45", "#4b8a33" }),
    svg.circle(30, 36, 16, "#7fc455"), svg.circle(62, 30, 18, "#86cc5c"), svg.circle(48, 60, 20, "#74b84e"),
    svg.circle(76, 64, 14, "#7fc455"), svg.circle(26, 70, 12, "#86cc5c"),
  }) },
  { emoji = "🌱", size = 34, x = 22, y = -22 },
}
local mist = sprite "mist" { svg = svg.drawing(TILE, TILE, {
  svg.rect(4, 4, TILE - 8, TILE - 12, 24, { "#ffffffb8", "#eaf6ffa0" }),
  svg.path("M18 64 C34 52 52 72 70 60 S92 58 92 58", "#ffffff00", { stroke = "#ffffffd0", width = 5 }),
  svg.path("M14 38 C30 28 48 46 66 34 S88 34 90 32", "#ffffff00", { stroke = "#ffffffc0", width = 4 }),
}) }
local ring = sprite "choose" { svg = svg.drawing(TILE, TILE, {
  svg.rect(3, 3, TILE - 6, TILE - 6, 26, "#00000000", { stroke = "#fff36b", width = 6 }),
  svg.rect(9, 9, TILE - 18, TILE - 18, 20, "#00000000", { stroke = "#ffffff90", width = 3 }),
}) }

-- The field behind the pieces: tilled soil in rows.
local field = sprite "field" { svg = svg.drawing(660, 660, {
  svg.rect(0, 0, 660, 660, 46, { "#a8733f", "#8a5a2e" }),
  svg.rect(12, 12, 636, 636, 38, { "#c48a4e", "#a8713b" }),
  each(6, function(index) return svg.rect(22, 22 + (index - 1) * 104, 616, 96, 22, "#00000018") end),
}) }

-- The sky and its hills stretch to the screen; the sun and what stands on the hills keep their shapes, so the scene
-- puts them over it (see scene.lua).
local sky = sprite "farm_sky" {
  { svg = svg.drawing(720, 1280, {
    svg.rect(0, 0, 720, 1280, 0, { "#62c6f2", "#a9e4f7", "#d8f6b4" }),
    svg.path("M0 980 C160 930 300 1010 460 970 S640 930 720 950 V1280 H0 Z", { "#9ddc6a", "#5fb042" }),
    svg.path("M0 1080 C200 1040 380 1110 540 1080 S680 1060 720 1070 V1280 H0 Z", { "#7fcb52", "#4c9a35" }),
  }) },
}
local sun = sprite "farm_sun" {
  { svg = svg.drawing(140, 140, {
    svg.circle(70, 70, 70, { radial = true, "#fff7c0", "#ffe27a00" }),
    svg.circle(70, 70, 44, "#fff1a0"),
  }) },
}

local effects = {
  sprite "burst_great" { { svg = svg.drawing(420, 180, { svg.rect(10, 30, 400, 120, 60, { "#7ee05a", "#3fae34" }, { stroke = "#ffffff", width = 8 }) }) } },
  sprite "burst_perfect" { { svg = svg.drawing(420, 180, { svg.rect(10, 30, 400, 120, 60, { "#ffd84a", "#ff9f1c" }, { stroke = "#ffffff", width = 8 }) }) } },
  sprite "burst_unbelievable" { { svg = svg.drawing(420, 180, { svg.rect(10, 30, 400, 120, 60, { "#ff7ad0", "#b54cf0" }, { stroke = "#ffffff", width = 8 }) }) } },
}

local icons = {
  gold = sprite "gold" { emoji = "🪙" },
  diamond = sprite "diamond" { emoji = "💎" },
  stick = sprite "stick" { emoji = "🪵" },
  insecticide = sprite "insecticide" { emoji = "🧴" },
  weeding = sprite "weeding" { emoji = "✂️" },
  harvest = sprite "harvest" { emoji = "🧺" },
  bag = sprite "bag" { emoji = "🎁" },
  big_bag = sprite "big_bag" { emoji = "🛍️" },
}

local packs = {
  sprite "pack1" { emoji = "💎" }, sprite "pack2" { emoji = "💰" }, sprite "pack3" { emoji = "👑" },
  sprite "pack4" { emoji = "🏆" }, sprite "pack5" { emoji = "🎀" }, sprite "pack6" { emoji = "🌟" },
}

return {
  pieces = pieces, darks = darks, hidden = hidden, mist = mist, ring = ring, field = field, sky = sky, sun = sun,
  effects = effects, icons = icons, packs = packs, TILE = TILE,
}
