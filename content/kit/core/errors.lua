-- Every error begins with the file and line of the content that caused it, never with one of the kit's own.

local errors = {}

local function is_kit(path)
  return path:find("^kit/core/") or path:find("^kit/ui/") or path:find("kit/compile%.lua")
end

-- The line of content that is running now; nil when none is.
function errors.where()
  for level = 2, math.huge do
    local frame = debug.getinfo(level, "Sl")
    if not frame then return nil end
    local path = frame.source:match("^@(.*)")
    if path and not is_kit(path) then return path .. ":" .. frame.currentline end
  end
end

-- The line that names `word`, at or after the line of content that is running: the keys of a table have no lines of
-- their own, so that line is the one where the table began. The running line when no later one names it.
function errors.where_named(word)
  local place = errors.where()
  local path, first = (place or ""):match("^(.*):(%d+)$")
  local file = path and io.open(require("job").root .. "/" .. path, "rb")
  if not file then return place end
  local pattern, number = "%f[%w_]" .. word:gsub("%p", "%%%0") .. "%f[^%w_]", 0
  for line in file:lines() do
    number = number + 1
    if number >= tonumber(first) and line:find(pattern) then
      file:close()
      return path .. ":" .. number
    end
  end
  file:close()
  return place
end

function errors.fail(message, ...)
  error(message:format(...), 0)
end

-- Runs the function. An error that names no content yet gets `source`, or else the line that was running.
function errors.blame(source, run, ...)
  local ok, result = xpcall(run, function(message)
    message = tostring(message)
    local path = message:match("^([^:]+%.lua):%d+:")
    local place = source or errors.where()
    if (path and not is_kit(path)) or not place then return message end
    return place .. ": " .. message
  end, ...)
  if not ok then error(result, 0) end
  return result
end

return errors
