-- Widgets that the player works, and the bar.

local color = require "kit.ui.color"
local glyph = require "kit.ui.glyphs"
local project = require "kit.core.project"
local skins = require "kit.ui.skins"
local tables = require "kit.core.tables"
local basics = require "kit.ui.basics"
local widget = require "kit.ui.widget"
local define, part, calls = widget.define, widget.part, widget.calls

local ui = {}

local PRESSED_SCALE = 0.94

-- The icon and the text, alone or side by side, on a face that stands `lift` above the centre.
local function add_face(node, props, lift, edge)
  local has_text, has_icon, left = props.text or props.label, props.icon or props.image, 14
  if has_icon then
    local side = math.min(props.w, props.h) * (props.flat and not has_text and 1 or 0.6)
    local place = { sprite = props.icon, size = side, y = lift }
    if has_text and props.stacked then
      place.y = lift + props.h * 0.13
    elseif has_text then
      place.left, left = 18, side + 22
    end
    part(node, basics.icon, "Icon", place, props.image)
  end
  if not has_text then return end
  local label = { text = props.text, size = props.size or math.min(38, props.h * 0.42), outline = edge, left = left, right = 14, top = 4, bottom = 4 + 2 * lift }
  if props.stacked then label.size, label.top, label.left, label.right = props.size or props.h * 0.19, props.h * 0.62, 6, 6 end
  part(node, basics.label, "Text", label, props.label)
end

local BUTTON_WORDS = "text icon size color radius sprite flat stacked label image on_click interactable class"

local function build_button(node, props)
  if props.flat then
    node:set("Image", { color = color.of("clear") })
  elseif props.sprite then
    node:set("Image", { sprite = basics.sprite_of(props.sprite), preserveAspect = true })
  else
    basics.wear(node, props, skins.button(props.color, props.h, props.radius))
  end
  local is_skinned = not props.flat and not props.sprite
  add_face(node, props, is_skinned and skins.lip(props.h) / 2 + 1.5 or 0, not is_skinned or color.darker(props.color, 0.55))
  if props.class == false then return end
  node:set(props.class or "Button", { onClick = calls(props.on_click), interactable = props.interactable, pressedScale = PRESSED_SCALE })
  node:with(project.folder.button or {})
end

ui.button = define(BUTTON_WORDS, { w = 280, h = 92, color = "primary" }, build_button)

ui.icon_button = define(BUTTON_WORDS, function(given)
  return { w = given.size or 88, h = given.size or 88, color = "secondary" }
end, function(node, props) build_button(node, tables.merge(props, { size = false })) end)

ui.close = define(BUTTON_WORDS, function()
  return { w = 76, h = 79, right = -10, top = -14, radius = 38, color = "danger", icon = glyph "close" }
end, build_button)

-- `dress(node, props)` gives the background and the mark.
local function toggle_kind(defaults, dress)
  return define("text icon size color on group on_change interactable background mark label image stacked", defaults, function(node, props)
    node:set("Image", { color = color.of("clear") })
    local background, mark = dress(node, props)
    node:set("Toggle", {
      targetGraphic = background, graphic = mark, isOn = props.on or false, group = props.group,
      onValueChanged = calls(props.on_change), interactable = props.interactable, pressedScale = 0.97,
    })
  end)
end

local function add_caption(node, props, left, right)
  if not (props.text or props.label) then return end
  part(node, basics.label, "Label", { text = props.text, size = props.size or 30, align = "left", fill = true, left = left, right = right }, props.label)
end

ui.toggle = toggle_kind({ w = 260, h = 56, color = "primary" }, function(node, props)
  local radius = props.group and props.h / 2 or props.h / 4
  local box = part(node, basics.well, "Background", { left = 0, w = props.h, h = props.h, radius = radius - 1 }, props.background)
  local mark = part(box or node, basics.image, "Checkmark", {
    fill = true, bottom = -3, sliced = true, sprite = skins.button(props.color, props.h + 3, radius),
    basics.icon "Tick" { sprite = props.icon or glyph "check", size = props.h * 0.64, y = 3 },
  }, props.mark)
  add_caption(node, props, props.h + 14, 0)
  return box, mark
end)

ui.switch = toggle_kind(function(given) return { w = given.text and 400 or 108, h = 56, color = "primary" } end, function(node, props)
  local width = props.h * 1.92
  local function knob(side) return basics.image "Knob" { sprite = skins.knob("white", props.h), size = props.h, y = -1, [side] = 0 } end
  local track = part(node, basics.well, "Background", { right = 0, w = width, h = props.h, radius = props.h / 2 - 1, knob "left" }, props.background)
  local mark = part(track or node, basics.image, "Checkmark", { fill = true, sliced = true, sprite = skins.fill(props.color, props.h), knob "right" }, props.mark)
  add_caption(node, props, 0, width + 10)
  return track, mark
end)

ui.tab = toggle_kind({ w = 200, h = 76, color = "accent" }, function(node, props)
  local function face(base) return { fill = true, sliced = true, sprite = skins.button(base, props.h) } end
  local background = part(node, basics.image, "Background", face("neutral"), props.background)
  local mark = part(background or node, basics.image, "Checkmark", face(props.color), props.mark)
  add_face(node, props, skins.lip(props.h) / 2 + 1.5, color.alpha("shade", 0.8))
  return background, mark
end)

local function filling(base, height, inset, amount)
  return { fill = inset, sprite = skins.fill(base, height - 2 * inset), amount = amount }
end

ui.slider = define("value min max whole color on_change interactable background filling handle", { w = 420, h = 56, color = "secondary" }, function(node, props)
  local thickness = math.floor(props.h / 2)
  node:set("Image", { color = color.of("clear") })
  local track = part(node, basics.well, "Background", { left = props.h / 2 - 8, right = props.h / 2 - 8, h = thickness }, props.background)
  local fill = part(track or node, basics.image, "Fill", filling(props.color, thickness, 2, 0), props.filling)
  local area = part(node, basics.group, "Handle Area", { left = props.h / 2, right = props.h / 2 })
  local handle = part(area, basics.image, "Handle", { sprite = skins.knob("white", props.h), size = props.h }, props.handle)
  node:set("Slider", {
    fillRect = fill, handleRect = handle, targetGraphic = handle, minValue = props.min, maxValue = props.max, wholeNumbers = props.whole,
    value = props.value, onValueChanged = calls(props.on_change), interactable = props.interactable,
  })
end)

ui.bar = define("value color track text slider filling label", { w = 420, h = 40, value = 1, color = "primary", track = "shade" }, function(node, props)
  basics.wear(node, { raycast = false }, skins.well(props.track, props.h / 2 - 1))
  local fill = part(node, basics.image, "Fill", filling(props.color, props.h, math.min(4, math.floor(props.h / 8)), props.value), props.filling)
  if props.text or props.label then
    part(node, basics.label, "Text", { text = props.text, size = props.h * 0.6, outline = true, fill = true }, props.label)
  end
  if props.slider then
    node:set("Slider", { fillRect = fill, value = props.value, interactable = false, disabledColor = color.of("white") })
  end
end)

ui.input = define("text hint size limit content_type color on_change on_end label placeholder", { w = 420, h = 72, size = 30, color = "well" }, function(node, props)
  basics.wear(node, props, skins.well(props.color, 20))
  local line = { size = props.size, align = "left", fill = 4, left = 22, right = 22 }
  local hint = part(node, basics.label, "Placeholder", tables.merge(line, { text = props.hint, color = "muted" }), props.placeholder)
  local label = part(node, basics.label, "Text", tables.merge(line, { shrink = false, wrap = false }), props.label)
  label:set("Text", { supportRichText = false })
  node:set("RectMask2D"):set("InputField", {
    textComponent = label, placeholder = hint, text = props.text, characterLimit = props.limit, contentType = props.content_type,
    onValueChanged = calls(props.on_change), onEndEdit = calls(props.on_end), pressedColor = color.of("white"),
  })
end)

return ui
