-- Each of these takes a name of the palette, "#rrggbb" or "#rrggbbaa", and gives one of the latter two.

local theme = require "kit.ui.theme"
local fail = require("kit.core.errors").fail

local color = {}

function color.of(value)
  if type(value) ~= "string" then fail("a colour is a name or a text such as \"#ff8800\"") end
  if not value:find("^#") then return theme[value] end
  if value:find("^#%x%x%x$") then return (value:gsub("%x", "%0%0")) end
  if not value:find("^#%x+$") or (#value ~= 7 and #value ~= 9) then fail('"%s" is not a colour', value) end
  return value
end

local function channel(hex, index)
  return tonumber(hex:sub(2 * index, 2 * index + 1), 16) or 255
end

local function byte(value)
  return ("%02x"):format(math.floor(math.min(255, math.max(0, value)) + 0.5))
end

function color.mix(from, to, amount)
  from, to = color.of(from), color.of(to)
  local mixed = "#"
  for index = 1, 3 do mixed = mixed .. byte(channel(from, index) * (1 - amount) + channel(to, index) * amount) end
  return mixed .. from:sub(8)
end

function color.lighter(value, amount)
  return color.mix(value, "#ffffff", amount)
end

-- The weak channels sink faster, which keeps a dark shade rich where mixing with black would muddy it.
function color.darker(value, amount)
  value = color.of(value)
  local darker = "#"
  for index = 1, 3 do
    darker = darker .. byte(255 * (channel(value, index) / 255) ^ (1 + 1.5 * amount) * (1 - 0.75 * amount))
  end
  return darker .. value:sub(8)
end

function color.alpha(value, opacity)
  return color.of(value):sub(1, 7) .. byte(255 * opacity)
end

function color.opacity(value)
  return channel(color.of(value), 4) / 255
end

return color
