-- Finds the content folders and runs their files, each once.

local job = require "job"
local errors = require "kit.core.errors"
local tables = require "kit.core.tables"
local fail = errors.fail

local project = {
  folders = {}, -- By name.
  folder = nil, -- That of the running file.
  bundle = nil, -- Where the running file's assets go.
  bundles = {}, -- By name.
  scripts = {},
}

local FOLDER_KEYS = tables.set "namespace palette label button scripts files"
local BUNDLE_EXTENSION = ".orrin3d"
local RANDOM_SEED = 1
local RUNNING = {}

local owners, results, environment = {}, {}, nil

function project.read(path)
  local file = io.open(path:find("^/") and path or job.root .. "/" .. path, "rb")
  if not file then fail("cannot read %s", path) end
  local bytes = file:read("*a")
  file:close()
  return bytes
end

-- A path as the running file's folder means it, from the source folder.
function project.locate(path)
  return path:find("^/") and path or project.folder.path .. "/" .. path
end

-- The client keeps these for itself in its data folder, beside what it downloads, and unpacks its scripts into "lua"
-- over whatever lies there.
local KEPT_NAMES = tables.set "Res.txt files.txt files.txt.bak lua.zip StreamingAssets .download lua"
-- Room in the client's record of a file for its name, beside the checksum, a size of up to ten digits and the rest.
local LONGEST_NAME = 150 - #"|0123456789abcdef0123456789abcdef|1234567890|1|123456&"

-- A name of a file that the client downloads: it must be its own, and fit the client's record of it.
function project.check_download_name(name, what)
  if KEPT_NAMES[name:match("^[^/]*")] then
    fail('"%s" cannot name a %s: the client keeps that name in its data folder for itself', name, what)
  end
  if #name > LONGEST_NAME then
    fail('"%s" cannot name a %s: the client records names of up to %d bytes, and it has %d', name, what,
      LONGEST_NAME, #name)
  end
end

-- A name that becomes a path in the output stays below its folder. `rooted` lets it begin with "/", which leaves out
-- the folder's own name.
function project.check_name(name, what, rooted)
  if type(name) ~= "string" then fail("a %s needs a name, not a %s", what, type(name)) end
  local steps = rooted and name:gsub("^/", "") or name
  if steps:find("^/") then fail('"%s" cannot name a %s: it is a path below the output, not from the root', name, what) end
  if steps:find("[%z\1-\31\\]") then fail('"%s" cannot name a %s: it holds a control character or a "\\"', name, what) end
  for step in (steps .. "/"):gmatch("([^/]*)/") do
    if step == ".." then fail('"%s" cannot name a %s: its ".." would leave the folder', name, what) end
    if step == "" or step == "." then fail('"%s" cannot name a %s: it has an empty step', name, what) end
  end
end

-- The registry's name for a class; one in the folder's namespace comes first.
function project.class(name)
  local namespace = project.folder.namespace
  local found = namespace and job.classes[namespace .. "." .. name] or job.classes[name]
  if found then return found end
  local place = type(name) == "string" and errors.where_named(name)
  fail('%sthere is no class "%s"', place and place .. ": " or "", tostring(name))
end

local function enter_bundle(name, cdn_only)
  project.bundles[name] = project.bundles[name] or { name = name, assets = {}, by_key = {} }
  project.bundle = project.bundles[name]
  project.bundle.cdn_only = project.bundle.cdn_only or cdn_only
end

-- A bundle may be named in several files, which all put their assets into it, if each names it alike.
function project.choose_bundle(name, options)
  options = options or {}
  tables.check_keys(options, { cdn_only = true }, "a bundle")
  if not name:find("^[%w_][%w_/%-]*$") then fail('"%s" cannot name a bundle', name) end
  local full_name, here = name:lower() .. BUNDLE_EXTENSION, errors.where()
  project.check_download_name(full_name, "bundle")
  local known = project.bundles[full_name]
  if known and known.spelled and known.spelled ~= name then
    fail('%s: the bundle "%s" is "%s" at %s: one bundle has one spelling', here, name, known.spelled, known.declared_at)
  end
  if known and known.spelled and not known.cdn_only ~= not options.cdn_only then
    fail('%s: the bundle "%s" is%s cdn_only at %s: say it alike in both places', here, name,
      known.cdn_only and "" or " not", known.declared_at)
  end
  enter_bundle(full_name, options.cdn_only)
  project.bundle.spelled, project.bundle.declared_at = name, project.bundle.declared_at or here
end

local function run_file(path)
  local chunk, cause = job.load_source(path)
  if not chunk then error(cause, 0) end
  return (setfenv(chunk, environment)())
end

local function run_once(path)
  if results[path] == RUNNING then fail("%s uses itself", path) end
  if not results[path] then
    local folder, bundle = project.folder, project.bundle
    results[path], project.folder = RUNNING, owners[path]
    enter_bundle(job.builtIn)
    results[path] = { run_file(path) }
    project.folder, project.bundle = folder, bundle
  end
  return results[path][1]
end

-- What another file returns: "widgets" of this folder, or "audit/widgets".
function project.use(name)
  local own, other = project.locate(name .. ".lua"), name .. ".lua"
  return run_once(owners[own] and own or owners[other] and other or fail("there is no file %s", other))
end

local function add_folder(path)
  local settings = run_file(path .. "/folder.lua") or {}
  errors.blame(path .. "/folder.lua:1", function()
    tables.check_keys(settings, FOLDER_KEYS, "a folder")
    local name = path:match("[^/]+$")
    if project.folders[name] then fail("%s has the same name", project.folders[name].path) end
    project.folders[name] = tables.merge(settings, { name = name, path = path })
  end)
end

local function innermost_folder(path)
  local found
  for _, folder in pairs(project.folders) do
    local is_inside = path:sub(1, #folder.path + 1) == folder.path .. "/"
    if is_inside and (not found or #folder.path > #found.path) then found = folder end
  end
  return found
end

-- The client opens the bundle of each of these folders and of no other, so a script elsewhere never loads.
local function check_script_folder(name, path)
  local folder = name:match("^(.*)/[^/]*$") or ""
  for _, loaded in ipairs(job.scriptFolders) do
    if loaded:lower() == folder:lower() then return end
  end
  local others = {}
  for _, loaded in ipairs(job.scriptFolders) do
    if loaded ~= "" then others[#others + 1] = loaded end
  end
  fail('%s:1: the client loads no scripts from the folder "%s": put it at the top or in one of %s', path, folder,
    table.concat(others, ", "))
end

local function add_script(name, path)
  if project.scripts[name] then fail("%s:1: another folder has the script %s too", path, name) end
  check_script_folder(name, path)
  local compiled, cause = job.load_source(path)
  if not compiled then error(cause, 0) end
  project.scripts[name] = project.read(path)
end

-- Says whether the file is content that runs by itself.
local function adopt(path)
  local folder = innermost_folder(path)
  if not folder then fail("%s:1: no folder above it has a folder.lua", path) end
  local name = path:sub(#folder.path + 2)
  if folder.scripts and name:sub(1, #folder.scripts + 1) == folder.scripts .. "/" then
    add_script(name:sub(#folder.scripts + 2), path)
  elseif name ~= "folder.lua" then
    owners[path] = folder
    return not folder.files or tables.set(table.concat(folder.files, " "))[name]
  end
end

function project.run(words)
  environment = setmetatable({}, {
    __index = function(_, name) return words[name] or fail('"%s" is not defined', name) end,
    __newindex = function(_, name) fail('"%s" must be declared local', name) end,
  })
  enter_bundle(job.builtIn)
  for _, path in ipairs(job.files) do
    local folder = path:match("^(.+)/folder%.lua$")
    if folder then add_folder(folder) end
  end
  local to_run = {}
  for _, path in ipairs(job.files) do
    if path:find("%.lua$") and adopt(path) then to_run[#to_run + 1] = path end
  end
  for _, path in ipairs(to_run) do
    math.randomseed(RANDOM_SEED)
    run_once(path)
  end
end

return project
