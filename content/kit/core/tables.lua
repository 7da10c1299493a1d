local fail = require("kit.core.errors").fail

local tables = {}

local function before(a, b)
  if type(a) ~= type(b) then return type(a) < type(b) end
  return a < b
end

-- Like pairs, but in the order of the keys: Lua's own order differs from run to run.
function tables.sorted(map)
  local keys, index = {}, 0
  for key in pairs(map) do keys[#keys + 1] = key end
  table.sort(keys, before)
  return function()
    index = index + 1
    if keys[index] ~= nil then return keys[index], map[keys[index]] end
  end
end

-- A new table with the entries of all; a later one wins.
function tables.merge(...)
  local merged = {}
  for index = 1, select("#", ...) do
    for key, value in pairs(select(index, ...) or {}) do merged[key] = value end
  end
  return merged
end

-- What `make(item, index)` gives for each item of a list, or for each number from 1 to a count.
function tables.each(items, make)
  local made, is_count = {}, type(items) == "number"
  for index = 1, is_count and items or #items do
    made[index] = make(is_count and index or items[index], index) or false
  end
  return made
end

-- The words of a text, as keys.
function tables.set(words)
  local set = {}
  for word in words:gmatch("%S+") do set[word] = true end
  return set
end

function tables.check_keys(map, known, what)
  if type(map) ~= "table" then fail("%s needs a table, not a %s", what, type(map)) end
  for key in tables.sorted(map) do
    if type(key) == "string" and not known[key] then fail('%s has no setting "%s"', what, key) end
  end
end

return tables
