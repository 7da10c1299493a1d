-- Scenes of models: parts made of shapes, lights and cameras.

local assets = require "kit.core.assets"
local tables = require "kit.core.tables"
local ui = require "kit.ui.init"

local world = {}

local PART_KEYS = tables.set "shape size color shader collider sides outline"

-- A shape with a lit material, `size` units across; a cube gets a box collider unless `collider = false`.
function world.part(name)
  return function(props)
    local settings = {}
    for key, value in pairs(props) do
      if type(key) ~= "string" or not PART_KEYS[key] then settings[key] = value end
    end
    local shape = props.shape or "cube"
    settings.scale = props.size or props.scale
    local with = tables.merge(props.with or {})
    local shader = props.shader or (props.outline and "Toon/Lit Outline" or "Toon/Lit")
    local material = { shaderName = shader, color = props.color or "#ffffff" }
    with.MeshRenderer = tables.merge({
      sharedMesh = assets.mesh { shape = shape, sides = props.sides },
      sharedMaterials = { assets.material(material) },
    }, with.MeshRenderer or {})
    local collider = props.collider
    if collider == nil then collider = shape == "cube" and "box" or false end
    if collider == "box" then with.BoxCollider = with.BoxCollider or {} end
    if collider == "capsule" then with.CapsuleCollider = with.CapsuleCollider or { radius = 0.5, height = 1 } end
    settings.with = with
    return ui.object(name)(settings)
  end
end

function world.sun(name)
  return function(props)
    local settings = tables.merge(props)
    settings.color = nil
    settings.intensity = nil
    settings.with = { Light = { type = "Directional", color = props.color or "#ffffff", intensity = props.intensity or 1 } }
    return ui.object(name or "Sun")(settings)
  end
end

return world
