-- From the placement settings of a widget to the fields of its Transform.

local tables = require "kit.core.tables"

local placement = { WORDS = "x y z w h left right top bottom fill anchor pivot scale rotation" }

local AXES = {
  { offset = "x", size = "w", low = "left", high = "right" },
  { offset = "y", size = "h", low = "bottom", high = "top" },
}

local function with_edges(props)
  if not props.fill then return props end
  local margin = props.fill == true and 0 or props.fill
  local edges = tables.merge({ left = margin, right = margin, top = margin, bottom = margin }, props)
  edges.fill = nil
  return edges
end

-- The defaults with `props` over them. On an axis where `props` says where or how large, it alone says where.
function placement.override(defaults, props)
  defaults, props = tables.merge(with_edges(defaults)), with_edges(props)
  for _, axis in ipairs(AXES) do
    local is_stretched = defaults[axis.low] and defaults[axis.high]
    local has_edge = props[axis.low] or props[axis.high]
    if is_stretched and has_edge and not props[axis.size] then
      defaults[axis.offset] = nil -- It only moves an edge of what stays stretched.
    elseif has_edge or props[axis.offset] or props.anchor or (is_stretched and props[axis.size]) then
      defaults[axis.low], defaults[axis.high], defaults[axis.offset] = nil, nil, nil
    end
  end
  return tables.merge(defaults, props)
end

-- The two anchors, the size delta and the position.
local function place_on(axis, props, anchor, pivot)
  local low, high, size = props[axis.low], props[axis.high], props[axis.size] or 0
  if low and high then return 0, 1, -low - high, low * (1 - pivot) - high * pivot end
  if low then return 0, 0, size, low + size * pivot end
  if high then return 1, 1, size, -high - size * (1 - pivot) end
  return anchor, anchor, size, 0
end

local function quaternion(degrees)
  if type(degrees) == "number" then degrees = { 0, 0, degrees } end
  local x, y, z = math.rad(degrees[1]) / 2, math.rad(degrees[2]) / 2, math.rad(degrees[3]) / 2
  local sx, cx, sy, cy, sz, cz = math.sin(x), math.cos(x), math.sin(y), math.cos(y), math.sin(z), math.cos(z)
  return { cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz }
end

function placement.transform(props)
  local anchor, pivot = props.anchor or { 0.5, 0.5 }, props.pivot or { 0.5, 0.5 }
  local min, max, size, position = {}, {}, {}, { [3] = props.z or 0 }
  for index, axis in ipairs(AXES) do
    min[index], max[index], size[index], position[index] = place_on(axis, props, anchor[index], pivot[index])
    position[index] = position[index] + (props[axis.offset] or 0)
  end
  local scale = props.scale
  return {
    anchorMin = min, anchorMax = max, pivot = props.pivot, sizeDelta = size, anchoredPosition3D = position,
    localScale = type(scale) == "number" and { scale, scale, scale } or scale,
    localRotation = props.rotation and quaternion(props.rotation),
  }
end

return placement
