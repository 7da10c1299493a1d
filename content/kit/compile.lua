-- What `helvon pack` runs. It is told the source folder, the files in it and the registry's classes, runs every
-- content folder, and gives back the plan of what to bake.

local job = ...

local function load_source(path)
  local file, cause = io.open(job.root .. "/" .. path, "rb")
  if not file then return nil, cause end
  local text = file:read("*a")
  file:close()
  return loadstring(text, "@" .. path)
end

package.loaded.job = job
package.loaders = { function(name) return assert(load_source(name:gsub("%.", "/") .. ".lua")) end }
job.load_source = load_source

local errors = require "kit.core.errors"

return errors.blame(nil, function()
  require("kit.core.project").run(require "kit.core.words")
  return require("kit.core.plan").make()
end)
