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
