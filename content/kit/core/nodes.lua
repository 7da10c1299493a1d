-- Scene objects as content describes them, and the references between them.

local errors = require "kit.core.errors"
local project = require "kit.core.project"
local tables = require "kit.core.tables"
local values = require "kit.core.values"
local fail = errors.fail

local nodes = {}

local Node = {}
Node.__index = Node

function nodes.new(name, source)
  if type(name) ~= "string" then fail("an object needs a name") end
  return setmetatable({ name = name, source = source, components = {}, children = {} }, Node)
end

function nodes.is_node(value)
  return getmetatable(value) == Node
end

-- The fields of the node's component of that class, or nil.
function Node:fields(class)
  class = project.class(class)
  for _, component in ipairs(self.components) do
    if component.type == class then return component.fields end
  end
end

-- Adds a component, or sets fields of the one that it has.
function Node:set(class, fields)
  if not self:fields(class) then table.insert(self.components, { type = project.class(class), fields = {} }) end
  local own = self:fields(class)
  for key, value in pairs(fields or {}) do own[key] = value end
  return self
end

-- Takes { Class = fields }. Entries of its list part come first, and each of those is a component more.
function Node:with(components)
  for _, entry in ipairs(components) do
    for class, fields in tables.sorted(type(entry) == "string" and { [entry] = {} } or entry) do
      table.insert(self.components, { type = project.class(class), fields = tables.merge(fields) })
    end
  end
  for class, fields in tables.sorted(components) do
    if type(class) == "string" then self:set(class, fields) end
  end
  return self
end

-- Takes a node, a widget that was given no table, or the list part of a table, however nested. Passes over false.
function Node:add(child)
  if nodes.is_node(child) then
    table.insert(self.children, child)
  elseif type(child) == "function" then
    self:add(child {})
  elseif type(child) == "table" and not getmetatable(child) then
    for index = 1, table.maxn(child) do self:add(child[index]) end
  elseif child then
    fail("a %s cannot be a child of %s", type(child), self.name)
  end
  return self
end

-- A node may be used more than once, so a tree is laid out as places, numbered as the engine numbers its objects.
local function lay_out(node, parent, counter)
  local place = { node = node, parent = parent, number = counter.next, children = {} }
  counter.next = counter.next + 1
  for index, child in ipairs(node.children) do place.children[index] = lay_out(child, place, counter) end
  return place
end

local function follow(place, steps, first)
  if first > #steps then return place end
  for _, child in ipairs(place.children) do
    local found = child.node.name == steps[first] and follow(child, steps, first + 1)
    if found then return found end
  end
end

-- What `match` gives for the nearest place at or below `scope`.
local function nearest_below(scope, match, wanted)
  local level = { scope }
  while #level > 0 do
    local found, next_level = nil, {}
    for _, place in ipairs(level) do
      local hit = match(place)
      if hit and found then fail('more than one object is "%s"; give a longer path', wanted) end
      found = found or hit
      for _, child in ipairs(place.children) do next_level[#next_level + 1] = child end
    end
    if found then return found end
    level = next_level
  end
end

local function matcher(target)
  if nodes.is_node(target) then return function(place) return place.node == target and place end, target.name end
  local steps = {}
  for step in target:gmatch("[^/]+") do steps[#steps + 1] = step end
  return function(place) return follow(place, steps, 1) end, target
end

local function find(target, from)
  if not from then fail("only a scene or template can refer to an object") end
  if target == "." then return from end
  if target == ".." then return from.parent.parent and from.parent or fail("the object has no parent") end
  local match, wanted = matcher(target)
  local scope = from
  while scope do
    local found = nearest_below(scope, match, wanted)
    if found then return found end
    scope = scope.parent
  end
  fail('there is no object "%s"', wanted)
end

function Node:resolve(context)
  return { ["$object"] = find(self, context.place).number }
end

function nodes.ref(target, class)
  if type(target) ~= "string" and not nodes.is_node(target) then fail("ref needs a name, a path or an object") end
  class = class and project.class(class)
  return values.later(function(context) return { ["$object"] = find(target, context.place).number, component = class } end)
end

-- A listener that content wires to an event.
function nodes.call(target, method, argument)
  return { target = type(target) == "string" and nodes.ref(target) or target, method = method, argument = argument }
end

local function describe(place, context)
  local node = place.node
  return {
    name = node.name, source = node.source, active = node.active, tag = node.tag, layer = node.layer,
    components = errors.blame(node.source, values.resolve, node.components, tables.merge(context, { place = place })),
    children = tables.each(place.children, function(child) return describe(child, context) end),
  }
end

-- The children of `top`, as a bundle stores them.
function nodes.describe_children(top, context)
  return tables.each(lay_out(top, nil, { next = -1 }).children, function(root) return describe(root, context) end)
end

return nodes
