-- Some values are known only when all content has run: where an object or asset is, what a text id says. They stand
-- in a description as tables whose metatable has `resolve(value, context)`.

local errors = require "kit.core.errors"
local tables = require "kit.core.tables"

local values = {}

-- The value as plain data. The context holds `bundle` and `folder`, and inside a scene or template `place`.
function values.resolve(value, context)
  if type(value) == "function" then errors.fail("a function cannot be stored") end
  if type(value) ~= "table" then return value end
  local kind = getmetatable(value)
  if kind and kind.resolve then return errors.blame(value.source, kind.resolve, value, context) end
  local plain = {}
  for key, element in tables.sorted(value) do plain[key] = values.resolve(element, context) end
  return plain
end

local Later = { resolve = function(later, context) return later.compute(context) end }

function values.later(compute)
  return setmetatable({ source = errors.where(), compute = compute }, Later)
end

return values
