-- The colours of the running file's folder, by name.

local errors = require "kit.core.errors"
local palettes = require "kit.ui.palettes"
local project = require "kit.core.project"

return setmetatable({}, {
  __index = function(_, name)
    local choice = project.folder.palette or {}
    if type(choice) == "string" then choice = { choice } end
    local base = palettes[choice[1] or "sky"] or errors.fail('there is no palette "%s"', choice[1])
    return choice[name] or base[name] or errors.fail('the palette has no colour "%s"', name)
  end,
})
