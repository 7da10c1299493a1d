-- All the names that a content file can use.

local nodes = require "kit.core.nodes"
local project = require "kit.core.project"
local tables = require "kit.core.tables"
local texts = require "kit.core.texts"
local ui = require "kit.ui.init"

return tables.merge(require "kit.core.assets", {
  assert = assert, error = error, ipairs = ipairs, print = print, select = select, tonumber = tonumber,
  tostring = tostring, type = type, unpack = unpack, math = math, string = string, table = table,
  pairs = tables.sorted, each = tables.each, merge = tables.merge,

  use = project.use, bundle = project.choose_bundle, plain_file = require("kit.core.plan").plain_file,
  texts = texts.declare, text_id = texts.id, sounds = require "kit.core.effects",

  ref = nodes.ref, call = nodes.call,
  show = function(target) return nodes.call(target, "SetActive", true) end,
  hide = function(target) return nodes.call(target, "SetActive", false) end,

  ui = ui, object = ui.object, theme = require "kit.ui.theme", color = require "kit.ui.color",
  svg = require "kit.ui.svg", skin = require "kit.ui.skins", glyph = require "kit.ui.glyphs",
  world = require "kit.world.init",
})
