-- What all widgets share: the form `ui.kind "Name" { settings, children }`, the common settings, and parts.

local errors = require "kit.core.errors"
local nodes = require "kit.core.nodes"
local placement = require "kit.ui.placement"
local tables = require "kit.core.tables"

local widget = {}

local COMMON = placement.WORDS .. " active tag layer alpha flex free with "

local function apply_common(node, props)
  node.active, node.tag, node.layer = props.active, props.tag, props.layer
  if props.alpha then node:set("CanvasGroup", { alpha = props.alpha }) end
  if props.free then node:set("LayoutElement", { ignoreLayout = true }) end
  if props.flex then node:set("LayoutElement", { flexibleWidth = props.flex, flexibleHeight = props.flex }) end
  node:with(props.with or {})
end

-- `words` are the widget's own settings. `defaults` is a table, or a function of the given settings.
-- `build(node, props)` adds components and parts, and may return the node that takes the children.
function widget.define(words, defaults, build)
  local known = tables.set(COMMON .. words)
  local function make(node, given)
    tables.check_keys(given, known, node.name)
    local props = placement.override(type(defaults) == "function" and defaults(given) or defaults, given)
    node:set("Transform", placement.transform(props))
    local holder = build(node, props) or node
    holder:add(props)
    apply_common(node, props)
    return node
  end
  return function(name)
    local source = errors.where()
    return function(given) return errors.blame(source, make, nodes.new(name, source), given) end
  end
end

-- Adds a child that a widget makes for itself, and gives it. `choice` is what the content says of it: false for none,
-- another name, or settings, which may hold `name` and children.
function widget.part(parent, kind, name, defaults, choice)
  if choice == false then return nil end
  choice = type(choice) == "string" and { name = choice } or type(choice) == "table" and choice or {}
  local props = placement.override(defaults, choice)
  props.name = nil
  local part = kind(choice.name or name)(props)
  part.source = parent.source
  parent:add(part)
  return part
end

-- One call or a list of them, as a list.
function widget.calls(calls)
  return calls and (calls.method and { calls } or calls)
end

return widget
