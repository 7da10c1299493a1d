-- Which asset lies in which bundle.
--
-- An asset is { kind, type, name, folder, source, settings, fields }. `kind` chooses the baker in
-- src/tools/pack/AssetKinds.cpp, which gets the settings; `type` is the class of what is loaded in the end.

local job = require "job"
local errors = require "kit.core.errors"
local project = require "kit.core.project"
local tables = require "kit.core.tables"
local fail = errors.fail

local catalogue = {}

local declared = {} -- For each word, folder and name, the assets of that name: at most one in each bundle.

local function key_of(word, folder_name, name)
  return word .. " " .. folder_name .. "/" .. name
end

-- In the built-in bundle, which all folders share, a name is kept below its folder unless it begins with "/".
local function stored_name(name, folder, bundle)
  if name:find("^/") then return name:sub(2) end
  return bundle.name == job.builtIn and folder.name .. "/" .. name or name
end

local function store(asset, name, folder, bundle)
  asset.name, asset.folder, asset.bundle = stored_name(name, folder, bundle), folder, bundle
  local key = asset.type .. " " .. asset.name:lower()
  if bundle.by_key[key] then fail('"%s" is already declared at %s', name, bundle.by_key[key].source) end
  bundle.by_key[key] = asset
  table.insert(bundle.assets, asset)
  return asset
end

function catalogue.declare(word, name, asset)
  local key = key_of(word, name:find("^/") and "" or project.folder.name, (name:gsub("^/", "")))
  declared[key] = declared[key] or {}
  table.insert(declared[key], store(asset, name, project.folder, project.bundle))
end

local function find(reference, bundle)
  local word, name = reference.word, reference.name
  local found = declared[key_of(word, reference.folder.name, name)] or declared[word .. " " .. name]
    or declared[key_of(word, "", name)] or declared[key_of(word, "kit", name)]
    or fail('there is no %s "%s"', word, name)
  for _, asset in ipairs(found) do
    if asset.bundle == bundle then return asset end
  end
  if #found > 1 then fail('more than one bundle has the %s "%s"', word, name) end
  return found[1]
end

-- Equal for equal recipes. A reference inside one is equal only to itself.
local function spell(value)
  if type(value) ~= "table" or getmetatable(value) then return tostring(value) end
  local parts = {}
  for key, element in tables.sorted(value) do parts[#parts + 1] = key .. "=" .. spell(element) end
  return "{" .. table.concat(parts, ",") .. "}"
end

-- An asset without a name goes into each bundle that uses it, once for each folder.
local function adopt(reference, context)
  local bundle, asset = context.bundle, reference.unnamed
  bundle.unnamed = bundle.unnamed or {}
  local key = context.folder.name .. spell { asset.type, asset.settings, asset.fields }
  if not bundle.unnamed[key] then
    bundle.unnamed[key] = store(tables.merge(asset), reference.word .. "-" .. #bundle.assets, context.folder, bundle)
  end
  return bundle.unnamed[key]
end

local Reference = {}

function Reference.resolve(reference, context)
  local asset = reference.unnamed and adopt(reference, context) or find(reference, context.bundle)
  local is_here = asset.bundle == context.bundle
  if not is_here and context.bundle.name == job.builtIn then
    fail('the built-in bundle cannot use "%s" of %s', asset.name, asset.bundle.name)
  end
  return { ["$asset"] = asset.name, type = asset.type, bundle = not is_here and asset.bundle.name or nil }
end

function Reference.__call(reference, recipe)
  if reference.unnamed then fail("this %s has its recipe already", reference.word) end
  local asset = errors.blame(reference.source, reference.make, recipe)
  asset.source = reference.source
  catalogue.declare(reference.word, reference.name, asset)
  return reference
end

-- Makes the word for a kind of asset. `make(recipe)` gives the asset's kind, type, settings and fields.
--     word "name"              refers to one
--     word "name" { recipe }   declares it, and refers to it
--     word { recipe }          is one without a name
function catalogue.word(word, make)
  return function(first)
    local reference = { word = word, make = make, folder = project.folder, source = errors.where() }
    if type(first) == "string" then
      project.check_name(first, word, true)
      reference.name = first
    else
      reference.unnamed = tables.merge(make(first), { source = reference.source })
    end
    return setmetatable(reference, Reference)
  end
end

return catalogue
