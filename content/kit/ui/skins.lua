-- The sprites that widgets wear, drawn for a colour. All but the last few are sliced, so they fit any size.

local assets = require "kit.core.assets"
local color = require "kit.ui.color"
local svg = require "kit.ui.svg"
local tables = require "kit.core.tables"
local lighter, darker, alpha = color.lighter, color.darker, color.alpha

local skins = {}

local STRETCH = 8 -- The part between the borders.
local SHADOW = 5

local function sliced(width, height, side, upper, lower, shapes)
  local most = math.floor((height - 2) / 2)
  local border = { side, math.min(lower, most), side, math.min(upper, most) }
  return assets.sprite { svg = svg.drawing(width, height, shapes), border = border }
end

local function shadow(width, height, radius)
  return tables.each(3, function(step)
    return svg.rect(step - 1, SHADOW, width - 2 * (step - 1), height - SHADOW - 1.5 * (step - 1), radius + 1, alpha("shade", 0.1))
  end)
end

-- How far the face of a button of that height stands above its base.
function skins.lip(height)
  return math.min(8, math.floor(height / 11))
end

function skins.button(base, height, radius)
  height = math.ceil(height or 92)
  radius = math.ceil(math.min(radius or height * 0.3, height / 2))
  local width, body, lip = 2 * radius + STRETCH, height - 3, skins.lip(height)
  local face = body - lip - 4
  local gloss = radius * 0.3 + 4
  return sliced(width, height, radius + 2, radius + 2, radius + lip + 3, {
    svg.rect(1, 3, width - 2, body, radius, alpha("shade", 0.22)),
    svg.rect(0, 0, width, body, radius, darker(base, 0.45)),
    svg.rect(2, 2, width - 4, body - 4, radius - 2, darker(base, 0.24)),
    svg.rect(2, 2, width - 4, face, radius - 2, { lighter(base, 0.55), base }),
    svg.rect(4, 5, width - 8, face - 5, radius - 4, { lighter(base, 0.2), base }),
    svg.rect(gloss, 7, width - 2 * gloss, face * 0.42, radius - 7, { "#ffffff48", "#ffffff08" }),
  })
end

-- With a frame colour it has a thick rim, as a pop-up does.
function skins.panel(base, radius, frame)
  radius = radius or 32
  local side, rim = 2 * radius + STRETCH + 24, frame and 12 or 0
  local body = side - SHADOW
  local edge = frame and darker(frame, 0.4) or color.mix(darker(base, 0.16), "shade", 0.1)
  return sliced(side, side, radius + 4, radius + 8, radius + 14, {
    shadow(side, side, radius),
    svg.rect(0, 0, side, body, radius, edge),
    svg.rect(2, 2, side - 4, body - 8, radius - 2, lighter(frame or base, frame and 0.45 or 0.14)),
    svg.rect(3, 5, side - 6, body - 11, radius - 3, frame or base),
    frame and {
      svg.rect(rim, rim, side - 2 * rim, body - 2 * rim - 4, radius - rim + 2, darker(frame, 0.25)),
      svg.rect(rim + 2, rim + 2, side - 2 * rim - 4, body - 2 * rim - 8, radius - rim, darker(base, 0.08)),
      svg.rect(rim + 2, rim + 7, side - 2 * rim - 4, body - 2 * rim - 13, radius - rim, base),
    } or false,
  })
end

function skins.well(base, radius)
  radius = math.ceil(radius or 22)
  local side = 2 * radius + STRETCH
  return sliced(side, side, radius + 1, radius + 3, radius + 1, {
    svg.rect(0, 0, side, side, radius, darker(base, 0.14)),
    svg.rect(1, 4, side - 2, side - 5, radius - 1, base),
  })
end

-- White, for tinting. With a line width, only its edge.
function skins.rounded(radius, line)
  radius = math.ceil(radius or 16)
  local side = 2 * radius + STRETCH
  local inset = (line or 0) / 2
  return sliced(side, side, radius, radius, radius, svg.rect(inset, inset, side - 2 * inset, side - 2 * inset, radius - inset,
    not line and "white", line and { stroke = "white", width = line }))
end

-- The filling of a bar or slider.
function skins.fill(base, height)
  height = math.ceil(height)
  local radius = math.ceil(height / 2)
  local width = 2 * radius + STRETCH
  return sliced(width, height, radius, 0, 0, {
    svg.rect(0, 0, width, height, radius, { lighter(base, 0.25), base, darker(base, 0.15) }),
    svg.rect(radius / 2, height * 0.14, width - radius, height * 0.26, radius, "#ffffff60"),
  })
end

function skins.ribbon(base)
  local width, height, tail = 200, 104, darker(base, 0.2)
  local edge = { stroke = darker(base, 0.45), width = 3 }
  return sliced(width, height, 80, 0, 0, {
    svg.path("M3 26 H64 V100 H3 L22 63 Z", tail, edge),
    svg.path("M197 26 H136 V100 H197 L178 63 Z", tail, edge),
    svg.path("M40 82 H64 V100 Z M160 82 H136 V100 Z", edge.stroke),
    svg.rect(36, 2, 128, 84, 16, darker(base, 0.2), edge),
    svg.rect(38, 4, 124, 74, 14, { lighter(base, 0.3), base }),
    svg.rect(46, 9, 108, 28, 10, { "#ffffff48", "#ffffff06" }),
  })
end

function skins.knob(base, side)
  local middle, radius = side / 2, side / 2 - 3
  return assets.sprite { svg = svg.drawing(side, side, {
    svg.circle(middle, middle + 2, radius + 0.5, alpha("shade", 0.3)),
    svg.circle(middle, middle - 1, radius, { lighter(base, 0.5), darker(base, 0.1) }, { stroke = color.mix(base, "shade", 0.45), width = 2 }),
    svg.circle(middle, middle - 1, radius * 0.62, { darker(base, 0.06), lighter(base, 0.4) }),
  }) }
end

-- These three are white, for tinting.
function skins.circle()
  return assets.sprite { svg = svg.drawing(128, 128, svg.circle(64, 64, 63.5, "white")) }
end

function skins.glow()
  return assets.sprite { svg = svg.drawing(128, 128, svg.circle(64, 64, 64, { radial = true, "#ffffff", "#ffffff70", "#ffffff18", "#ffffff00" })) }
end

function skins.rays()
  local RAYS, RADIUS = 12, 192
  local wedges = tables.each(RAYS, function(index)
    local from, to = (index - 0.25) * 2 * math.pi / RAYS, (index + 0.25) * 2 * math.pi / RAYS
    return ("M%d %d l%.1f %.1f L%.1f %.1f Z"):format(RADIUS, RADIUS, RADIUS * math.cos(from), RADIUS * math.sin(from),
      RADIUS * (1 + math.cos(to)), RADIUS * (1 + math.sin(to)))
  end)
  return assets.sprite { svg = svg.drawing(2 * RADIUS, 2 * RADIUS,
    svg.path(table.concat(wedges), { radial = true, "#ffffff", "#ffffff90", "#ffffff00" })) }
end

skins.backdrop = require "kit.ui.backdrops"

return skins
