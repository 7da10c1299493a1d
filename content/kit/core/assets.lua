-- The words for each kind of asset.

local catalogue = require "kit.core.catalogue"
local errors = require "kit.core.errors"
local nodes = require "kit.core.nodes"
local project = require "kit.core.project"
local sound = require "kit.core.sound"
local tables = require "kit.core.tables"
local values = require "kit.core.values"

local assets = {}

local LAYER_WORDS = "svg file emoji size x y saturation opacity"
local LAYER_KEYS = tables.set(LAYER_WORDS)
local PICTURE_KEYS = tables.set(LAYER_WORDS .. " border pivot pixels_per_unit repeats")
local BYTES_KEYS = tables.set "file text fallbacks bold"

local function is_side(side)
  return type(side) == "number" and side >= 1 and side == math.floor(side)
end

-- A number for a square, or { width, height }, in whole pixels.
local function size_of(size)
  if size == nil then return {} end
  if is_side(size) then return { size, size } end
  if type(size) == "table" and not getmetatable(size) and #size == 2 and is_side(size[1]) and is_side(size[2]) then
    return size
  end
  local shown = type(size) == "table" and "{ " .. table.concat(tables.each(size, tostring), ", ") .. " }"
    or type(size) == "string" and ('"%s"'):format(size) or tostring(size)
  errors.fail("a picture's size is a whole number of pixels or { width, height } of them, at least 1, not %s", shown)
end

local function layer(recipe)
  local size = size_of(recipe.size)
  return {
    svg = recipe.svg, file = recipe.file and project.locate(recipe.file), emoji = recipe.emoji,
    width = size[1], height = size[2], x = recipe.x, y = recipe.y,
    saturation = recipe.saturation, opacity = recipe.opacity,
  }
end

local function picture(recipe)
  tables.check_keys(recipe, PICTURE_KEYS, "a picture")
  local layers = { (recipe.svg or recipe.file or recipe.emoji) and layer(recipe) or nil }
  for _, above in ipairs(recipe) do
    tables.check_keys(above, LAYER_KEYS, "a layer")
    layers[#layers + 1] = layer(above)
  end
  local border = recipe.border
  if type(border) == "number" then border = { border, border, border, border } end
  return { layers = layers, border = border, pivot = recipe.pivot, pixelsPerUnit = recipe.pixels_per_unit }
end

local function bytes(recipe, class, extension)
  tables.check_keys(recipe, BYTES_KEYS, "a file")
  local settings = { file = recipe.file and project.locate(recipe.file), text = recipe.text, extension = extension }
  return { kind = "bytes", type = class, settings = settings }
end

assets.sprite = catalogue.word("sprite", function(recipe)
  return { kind = "sprite", type = "Sprite", settings = picture(recipe) }
end)

assets.texture = catalogue.word("texture", function(recipe)
  return { kind = "texture", type = "Texture", settings = picture(recipe), fields = recipe.repeats and { repeats = true } }
end)

function assets.emoji(character)
  return assets.sprite { emoji = character }
end

local function sound_word(score_of)
  return catalogue.word("sound", function(recipe)
    if recipe.file then return bytes(recipe, "AudioClip", recipe.file:match("%.%w+$") or "") end
    return { kind = "sound", type = "AudioClip", settings = score_of(recipe) }
  end)
end

assets.sound = sound_word(sound.effect)
assets.music = sound_word(sound.music)

assets.font = catalogue.word("font", function(recipe)
  return tables.merge(bytes(recipe, "Font", ".ttf"), { fields = { fallbacks = recipe.fallbacks, bold = recipe.bold } })
end)

assets.text_asset = catalogue.word("text asset", function(recipe) return bytes(recipe, "TextAsset", ".bytes") end)

assets.material = catalogue.word("material", function(fields)
  return { kind = "described", type = "Material", settings = fields }
end)

assets.config = catalogue.word("config", function(recipe)
  local fields = tables.merge(recipe)
  fields.class = nil
  return { kind = "described", type = project.class(recipe.class or errors.fail("a config needs a class")), settings = fields }
end)

-- A glTF 2.0 model becomes a template: its nodes, meshes, skins and clips.
assets.model = catalogue.word("model", function(recipe)
  tables.check_keys(recipe, tables.set "file", "a model")
  local extension = (recipe.file or errors.fail("a model needs a file")):match("%.%w+$")
  if extension ~= ".glb" and extension ~= ".gltf" then errors.fail("a model is a .glb or .gltf file") end
  return { kind = "bytes", type = "SceneObject", settings = { file = project.locate(recipe.file), extension = extension } }
end)

-- A shape of kit/world/shapes.lua ({ shape = "cube", sides = 16 }), or the lists of a Mesh.
assets.mesh = catalogue.word("mesh", function(recipe)
  if recipe.shape == nil then return { kind = "described", type = "Mesh", settings = recipe } end
  local make = require("kit.world.shapes")[recipe.shape] or errors.fail('there is no shape "%s"', tostring(recipe.shape))
  return { kind = "described", type = "Mesh", settings = make(recipe.sides) }
end)

-- See kit/world/clips.lua.
assets.clip = catalogue.word("clip", function(recipe)
  return { kind = "described", type = "AnimationClip", settings = require("kit.world.clips").fields(recipe) }
end)

-- Baked by pack from boxes: { center = { x, y, z }, size = { w, h, d }, turn = degrees about y }. The tops of boxes
-- are ground; what is too high to climb stands in the way.
assets.navmesh = catalogue.word("navigation mesh", function(recipe)
  tables.check_keys(recipe, tables.set "boxes settings", "a navigation mesh")
  return { kind = "navmesh", type = "NavMeshData", settings = { boxes = recipe.boxes or {}, settings = recipe.settings or {} } }
end)

local named_template = catalogue.word("template", function(children)
  local top = nodes.new(""):add(children)
  if #top.children ~= 1 then errors.fail("a template is one object") end
  local settings = values.later(function(context) return nodes.describe_children(top, context)[1] end)
  return { kind = "described", type = "SceneObject", settings = settings }
end)

-- Given an object, it declares a template of the object's name.
function assets.template(first)
  if type(first) == "string" then return named_template(first) end
  if not nodes.is_node(first) then errors.fail("a template needs a name or an object") end
  return named_template(first.name)(first)
end

function assets.scene(name)
  project.check_name(name, "scene", true)
  local source = errors.where()
  return function(roots)
    tables.check_keys(roots, {}, "a scene")
    local top = nodes.new(""):add(roots)
    local settings = values.later(function(context) return nodes.describe_children(top, context) end)
    catalogue.declare("scene", "/" .. name, { kind = "described", type = "Scene", settings = settings, source = source })
  end
end

return assets
