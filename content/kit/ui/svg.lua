-- Writes SVG. A paint is a colour of the kit, a list of them for a gradient from top to bottom, or
-- { radial = true, inner, ..., outer }. A shape's last argument may be { stroke = colour, width = 4, rotate = degrees, at = { x, y } }.

local color = require "kit.ui.color"
local tables = require "kit.core.tables"

local svg = {}

local function solid(attribute, opacity_attribute, value)
  return ('%s="%s" %s="%.3f"'):format(attribute, color.of(value):sub(1, 7), opacity_attribute, color.opacity(value))
end

-- The name follows from the colours, so equal drawings are equal texts.
local function gradient(paint)
  local id, stops = paint.radial and "r" or "l", ""
  for index, value in ipairs(paint) do
    id = id .. color.of(value):sub(2)
    stops = stops .. ('<stop offset="%.3f" %s/>'):format((index - 1) / (#paint - 1), solid("stop-color", "stop-opacity", value))
  end
  local form = paint.radial and '<radialGradient id="%s" cx="50%%" cy="50%%" r="50%%">%s</radialGradient>'
    or '<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">%s</linearGradient>'
  return ('fill="url(#%s)"'):format(id), "<defs>" .. form:format(id, stops) .. "</defs>"
end

local function shape(element, paint, style)
  style = style or {}
  local attributes, definitions = 'fill="none"', ""
  if type(paint) == "table" then
    attributes, definitions = gradient(paint)
  elseif paint then
    attributes = solid("fill", "fill-opacity", paint)
  end
  if style.stroke then
    attributes = attributes .. (' %s stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"'):format(
      solid("stroke", "stroke-opacity", style.stroke), style.width or 4)
  end
  if style.at or style.rotate then
    local at = style.at or { 0, 0 }
    attributes = attributes .. (' transform="translate(%g %g) rotate(%g)"'):format(at[1], at[2], style.rotate or 0)
  end
  return ("%s<%s %s/>"):format(definitions, element, attributes)
end

function svg.rect(x, y, width, height, radius, paint, style)
  radius = math.max(0, math.min(radius, width / 2, height / 2))
  return shape(('rect x="%g" y="%g" width="%g" height="%g" rx="%g"'):format(x, y, width, height, radius), paint, style)
end

function svg.ellipse(x, y, radius_x, radius_y, paint, style)
  return shape(('ellipse cx="%g" cy="%g" rx="%g" ry="%g"'):format(x, y, radius_x, radius_y), paint, style)
end

function svg.circle(x, y, radius, paint, style)
  return svg.ellipse(x, y, radius, radius, paint, style)
end

function svg.path(data, paint, style)
  return shape(('path d="%s"'):format(data), paint, style)
end

function svg.star(x, y, outer, inner, points, paint, style)
  local corners = tables.each(2 * points, function(index)
    local angle, radius = (index - 1) * math.pi / points, index % 2 == 1 and outer or inner
    return ("%.2f %.2f"):format(x + radius * math.sin(angle), y - radius * math.cos(angle))
  end)
  return svg.path("M" .. table.concat(corners, " L") .. " Z", paint, style)
end

local function join(shapes)
  if type(shapes) ~= "table" then return shapes or "" end
  return table.concat(tables.each(shapes, join))
end

-- The whole drawing, from a list of shapes that may be nested. y runs downward.
function svg.drawing(width, height, shapes)
  return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">%s</svg>'):format(
    width, height, width, height, join(shapes))
end

return svg
