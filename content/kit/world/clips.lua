-- Clips written as keys: { path = "Arm", rotate = { { 0, { 0, 0, 0 } }, { 0.5, { 0, 0, 60 } } } }, with `move` and
-- `scale` beside `rotate`. Rotations are Euler angles in degrees, applied about z, then x, then y.

local errors = require "kit.core.errors"
local tables = require "kit.core.tables"

local clips = {}

local CLIP_KEYS = tables.set "length wrap events"
local CURVE_KEYS = tables.set "path move rotate scale stepped"
local EVENT_KEYS = tables.set "time call text number"

local function multiply(a, b)
  return {
    a[4] * b[1] + a[1] * b[4] + a[2] * b[3] - a[3] * b[2],
    a[4] * b[2] - a[1] * b[3] + a[2] * b[4] + a[3] * b[1],
    a[4] * b[3] + a[1] * b[2] - a[2] * b[1] + a[3] * b[4],
    a[4] * b[4] - a[1] * b[1] - a[2] * b[2] - a[3] * b[3],
  }
end

function clips.turn(degrees)
  local function about(axis, angle)
    local half = math.rad(angle) / 2
    local q = { 0, 0, 0, math.cos(half) }
    q[axis] = math.sin(half)
    return q
  end
  return multiply(multiply(about(2, degrees[2]), about(1, degrees[1])), about(3, degrees[3]))
end

local function curve(path, channel, keys, stepped)
  local times, values = {}, {}
  local last = -math.huge
  for _, key in ipairs(keys) do
    local time, value = key[1], key[2]
    if type(time) ~= "number" or type(value) ~= "table" then errors.fail("a key is { time, { x, y, z } }") end
    if time < last then errors.fail('the keys of "%s" go back in time', path) end
    last = time
    times[#times + 1] = time
    local v = channel == "Rotation" and clips.turn(value) or { value[1], value[2], value[3], 0 }
    values[#values + 1] = v
  end
  return { path = path, channel = channel, times = times, values = values, isStepped = stepped or false }
end

function clips.fields(recipe)
  tables.check_keys(recipe, CLIP_KEYS, "a clip")
  local curves, length = {}, 0
  for _, part in ipairs(recipe) do
    tables.check_keys(part, CURVE_KEYS, "a curve")
    for key, channel in pairs { move = "Position", rotate = "Rotation", scale = "Scale" } do
      if part[key] then
        local made = curve(part.path or "", channel, part[key], part.stepped)
        curves[#curves + 1] = made
        length = math.max(length, made.times[#made.times] or 0)
      end
    end
  end
  table.sort(curves, function(a, b) return a.path .. a.channel < b.path .. b.channel end)
  local events = {}
  for _, event in ipairs(recipe.events or {}) do
    tables.check_keys(event, EVENT_KEYS, "an event")
    events[#events + 1] = {
      time = event.time or 0, functionName = event.call or errors.fail("an event needs a method to call"),
      stringParameter = event.text or "", floatParameter = event.number or 0,
    }
    length = math.max(length, events[#events].time)
  end
  table.sort(events, function(a, b) return a.time < b.time end)
  return { length = recipe.length or length, wrapMode = recipe.wrap or "Default", curves = curves, events = events }
end

return clips
