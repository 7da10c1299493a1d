-- Turns all that the content has declared into the plan of src/tools/pack/Plan.h.

local errors = require "kit.core.errors"
local project = require "kit.core.project"
local tables = require "kit.core.tables"
local texts = require "kit.core.texts"
local values = require "kit.core.values"

local plan = {}

local plain_files = {}

-- A file that goes into the output as it is.
function plan.plain_file(name)
  project.check_name(name, "plain file")
  project.check_download_name(name, "plain file")
  return function(recipe)
    tables.check_keys(recipe, tables.set "file text cdn_only", "a plain file")
    local bytes = recipe.text or project.read(project.locate(recipe.file))
    table.insert(plain_files, { name = name, bytes = bytes, cdnOnly = recipe.cdn_only })
  end
end

local function plan_bundle(bundle)
  local recipes = {}
  -- Resolving an asset may append the unnamed ones that it uses, and the walk goes on to those.
  for index, asset in ipairs(bundle.assets) do
    local recipe = {
      kind = asset.kind, type = asset.type, name = asset.name, folder = asset.folder.name, source = asset.source,
      settings = asset.settings, fields = asset.fields,
    }
    recipes[index] = errors.blame(asset.source, values.resolve, recipe, { bundle = bundle, folder = asset.folder })
  end
  return { name = bundle.name, cdnOnly = bundle.cdn_only, assets = recipes }
end

function plan.make()
  local made = { bundles = {}, scripts = {}, files = texts.files() }
  for _, bundle in tables.sorted(project.bundles) do table.insert(made.bundles, plan_bundle(bundle)) end
  for name, bytes in tables.sorted(project.scripts) do table.insert(made.scripts, { name = name, bytes = bytes }) end
  for _, file in ipairs(plain_files) do table.insert(made.files, file) end
  return made
end

return plan
