-- Widgets that only show something.

local assets = require "kit.core.assets"
local color = require "kit.ui.color"
local project = require "kit.core.project"
local skins = require "kit.ui.skins"
local tables = require "kit.core.tables"
local texts = require "kit.core.texts"
local widget = require "kit.ui.widget"
local fail = require("kit.core.errors").fail
local define, part = widget.define, widget.part

local ui = {}

local ALIGNMENTS = {
  left = "MiddleLeft", center = "MiddleCenter", right = "MiddleRight",
  top_left = "UpperLeft", top = "UpperCenter", top_right = "UpperRight",
  bottom_left = "LowerLeft", bottom = "LowerCenter", bottom_right = "LowerRight",
}
local SMALLEST_FONT = 10
local LINE_HEIGHT = 1.4

function ui.alignment(name)
  return ALIGNMENTS[name] or fail('there is no alignment "%s"', name)
end

-- A text stands for an emoji, or for the sprite of that name.
function ui.sprite_of(value)
  if type(value) ~= "string" then return value or nil end
  return value:find("[\128-\255]") and assets.emoji(value) or assets.sprite(value)
end

-- Gives the node a sliced image that stops the pointer. The content's own `sprite` takes the place of the skin.
function ui.wear(node, props, skin)
  node:set("Image", { sprite = ui.sprite_of(props.sprite) or skin, type = "Sliced", raycastTarget = props.raycast })
end

ui.object = define("", {}, function() end)
ui.group = define("clip", { fill = true }, function(node, props)
  if props.clip then node:set("RectMask2D") end
end)

local IMAGE_WORDS = "sprite color size sliced aspect amount radial raycast mask"

local function build_image(node, props)
  local image = {
    sprite = ui.sprite_of(props.sprite), color = props.color and color.of(props.color), preserveAspect = props.aspect,
    type = props.amount and "Filled" or props.sliced and "Sliced" or nil,
    raycastTarget = props.raycast or (props.raycast == nil and props.with ~= nil),
  }
  if props.amount then
    image.fillAmount, image.fillMethod, image.fillOrigin = props.amount, props.radial and "Radial360" or "Horizontal", props.radial and 2 or 0
  end
  node:set("Image", image)
  if props.mask then node:set("Mask") end
end

local function square(side, more)
  return function(given) return tables.merge({ w = given.size or side, h = given.size or side }, more) end
end

ui.image = define(IMAGE_WORDS, square(100), build_image)
ui.icon = define(IMAGE_WORDS, square(72, { aspect = true }), build_image)
ui.hit = define(IMAGE_WORDS, { fill = true, color = "clear", raycast = true }, build_image)
ui.dimmer = define(IMAGE_WORDS, function() return { fill = true, color = color.alpha("shade", 0.75), raycast = true } end, build_image)

ui.plate = define(IMAGE_WORDS .. " radius line", function(given)
  local radius = given.radius or math.min(24, (given.h or 64) / 2)
  return { w = 240, h = 64, sprite = skins.rounded(radius, given.line), sliced = true, color = color.alpha("shade", 0.5) }
end, build_image)

-- A backdrop is drawn for the reference screen and keeps that shape on any other, covering its parent: a wider or a
-- taller screen loses a little at its edges, and its bubbles and clouds stay round.
local BACKDROP_SHAPE = 720 / 1280

ui.backdrop = define(IMAGE_WORDS .. " pattern colors", function(given)
  return { fill = true, raycast = true, sprite = skins.backdrop(given.pattern, unpack(given.colors or {})) }
end, function(node, props)
  build_image(node, props)
  node:set("AspectRatioFitter", { aspectMode = "EnvelopeParent", aspectRatio = BACKDROP_SHAPE })
end)

ui.panel = define("color frame radius sprite raycast", { w = 600, h = 400, color = "surface" }, function(node, props)
  ui.wear(node, props, skins.panel(props.color, props.radius, props.frame == true and "frame" or props.frame))
end)

ui.card = define("color radius sprite raycast", { w = 520, h = 120, color = "card", radius = 22 }, function(node, props)
  ui.wear(node, props, skins.panel(props.color, props.radius))
end)

ui.well = define("color radius sprite raycast", { w = 520, h = 120, color = "well" }, function(node, props)
  ui.wear(node, props, skins.well(props.color, props.radius or math.min(22, props.h / 2 - 2)))
end)

local function translate(node, id)
  local label = project.folder.label or fail("to show the text %d, folder.lua must name its `label` component", id)
  node:set("Text", { text = texts.english(id) }):set(label[1], { [label[2]] = id })
end

local function build_label(node, props)
  local size = math.floor(props.size + 0.5)
  node:set("Text", {
    text = props.text, font = props.font, fontSize = size, fontStyle = props.bold == false and "Normal" or "Bold",
    color = color.of(props.color or props.outline and "white" or "ink"), alignment = ui.alignment(props.align or "center"),
    lineSpacing = props.line_spacing, raycastTarget = props.raycast or false,
    horizontalOverflow = props.wrap == false and "Overflow" or "Wrap", verticalOverflow = props.shrink == false and "Overflow" or "Truncate",
    resizeTextForBestFit = props.shrink ~= false, resizeTextMinSize = math.min(SMALLEST_FONT, size), resizeTextMaxSize = size,
  })
  if type(props.text) == "number" then translate(node, props.text) end
  if not props.outline then return end
  local edge, width = color.of(props.outline == true and "shade" or props.outline), math.max(1.5, size / 16)
  node:set("Outline", { effectColor = edge, effectDistance = { width, -width } })
  if props.shadow then node:set("Shadow", { effectColor = edge, effectDistance = { 0, -width } }) end
end

local function label_kind(size, more)
  return define("text size color align outline shadow bold font line_spacing wrap shrink raycast", function(given)
    return tables.merge({ size = size, w = 400, h = math.ceil((given.size or size) * LINE_HEIGHT) }, more)
  end, build_label)
end

ui.label = label_kind(30)
ui.title = label_kind(56, { w = 600, outline = true, shadow = true })

ui.ribbon = define("text size color label", { w = 500, h = 104, color = "frame" }, function(node, props)
  ui.wear(node, { raycast = false }, skins.ribbon(props.color))
  part(node, ui.title, "Text", {
    text = props.text, size = props.size or 42, outline = color.darker(props.color, 0.55), left = 56, right = 56, top = 6, bottom = 28,
  }, props.label)
end)

-- A count beside its icon, as in a status bar.
ui.chip = define("icon text color image label", { w = 200, h = 56 }, function(node, props)
  node:set("Image", { sprite = skins.rounded(props.h / 2), type = "Sliced", color = color.of(props.color or color.alpha("shade", 0.55)) })
  part(node, ui.icon, "Icon", { sprite = props.icon, size = props.h * 1.15, left = -8 }, props.image)
  part(node, ui.label, "Text", { text = props.text, size = props.h * 0.54, color = "white", fill = 2, left = props.h + 4, right = 16 }, props.label)
end)

-- The dot in a corner that says there is something new.
ui.badge = define("text color label", { w = 36, h = 36, right = -8, top = -8, color = "danger" }, function(node, props)
  node:set("Image", { sprite = skins.knob(props.color, props.h), raycastTarget = false })
  if props.text or props.label then
    part(node, ui.label, "Text", { text = props.text, size = props.h * 0.6, color = "white", fill = 2, bottom = 4 }, props.label)
  end
end)

return ui
