-- Widgets that place their children.

local basics = require "kit.ui.basics"
local color = require "kit.ui.color"
local nodes = require "kit.core.nodes"
local skins = require "kit.ui.skins"
local tables = require "kit.core.tables"
local widget = require "kit.ui.widget"
local define, part = widget.define, widget.part

local ui = {}

local LINE_WORDS = "spacing padding align stretch share fit "
local SPACING = 16

local function padding_of(props)
  local padding = props.padding
  return type(padding) == "number" and { left = padding, right = padding, top = padding, bottom = padding } or padding
end

local function fit(node, props, direction)
  if props.fit then node:set("ContentSizeFitter", { [direction .. "Fit"] = "PreferredSize" }) end
end

local function children_in(props)
  return nodes.new(""):add(props).children
end

local function flexes(child)
  return (child:fields("LayoutElement") or {}).flexibleWidth ~= nil
end

-- A line that hands out its length must be told what each child wants of it. Says whether this one does.
local function hand_out(props, axis, dimension)
  local children, any = children_in(props), props.share
  for _, child in ipairs(children) do any = any or flexes(child) end
  for _, child in ipairs(any and children or {}) do
    local wanted = (props.share or flexes(child)) and 0 or child:fields("Transform").sizeDelta[axis]
    child:set("LayoutElement", { ["preferred" .. dimension] = wanted })
  end
  return any or false
end

local function line(class, axis, along, across, direction, align)
  return function(node, props)
    node:set(class, {
      spacing = props.spacing or SPACING, padding = padding_of(props), childAlignment = basics.alignment(props.align or align),
      ["childControl" .. along] = hand_out(props, axis, along), ["childForceExpand" .. along] = props.share or false,
      ["childControl" .. across] = props.stretch or false, ["childForceExpand" .. across] = props.stretch or false,
    })
    fit(node, props, direction)
  end
end

local build_row = line("HorizontalLayoutGroup", 1, "Width", "Height", "horizontal", "center")
local build_column = line("VerticalLayoutGroup", 2, "Height", "Width", "vertical", "top")

local function pair(value)
  return type(value) == "number" and { value, value } or value
end

ui.row = define(LINE_WORDS, { w = 600, h = 100 }, build_row)
ui.column = define(LINE_WORDS, { fill = true }, build_column)

ui.grid = define("cell columns rows spacing padding align fit", { fill = true, cell = 120 }, function(node, props)
  node:set("GridLayoutGroup", {
    cellSize = pair(props.cell), spacing = pair(props.spacing or SPACING), padding = padding_of(props),
    childAlignment = basics.alignment(props.align or "top"), constraintCount = props.columns or props.rows,
    constraint = props.columns and "FixedColumnCount" or props.rows and "FixedRowCount" or "Flexible",
  })
  fit(node, props, props.rows and "horizontal" or "vertical")
end)

-- A row in which one of the toggles is on.
ui.tabs = define(LINE_WORDS, { w = 600, h = 76, spacing = 8, share = true }, function(node, props)
  build_row(node, props)
  node:set("ToggleGroup")
  for _, child in ipairs(children_in(props)) do
    if child:fields("Toggle") then child:set("Toggle", { group = node }) end
  end
end)

local function scroll_content(props)
  local along = props.horizontal and { left = 0, top = 0, bottom = 0, w = props.length or 0, pivot = { 0, 0.5 } }
    or { left = 0, right = 0, top = 0, h = props.length or 0, pivot = { 0.5, 1 } }
  if props.length then return basics.object, along end
  local layout = tables.merge(along, { fit = true, spacing = props.spacing or 10, padding = props.padding or 12 })
  if props.cell then return ui.grid, tables.merge(layout, { cell = props.cell, columns = props.columns, rows = props.rows }) end
  layout.stretch = props.stretch
  return props.horizontal and ui.row or ui.column, layout
end

ui.scroll = define("horizontal length spacing padding stretch cell columns rows color viewport content class", { w = 560, h = 500, color = "well" }, function(node, props)
  if props.color then basics.wear(node, props, skins.well(props.color)) else node:set("Image", { color = color.of("clear") }) end
  local viewport = part(node, basics.group, "Viewport", { fill = props.color and 4 or 0 }, props.viewport) or node
  local kind, settings = scroll_content(props)
  local content = part(viewport:set("RectMask2D"), kind, "Content", settings, props.content)
  node:set(props.class or "ScrollRect", {
    viewport = viewport, content = content, horizontal = props.horizontal or false, vertical = not props.horizontal,
  })
  return content
end)

return ui
