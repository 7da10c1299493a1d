-- The largest pieces: cameras, canvases and pop-ups.

local basics = require "kit.ui.basics"
local color = require "kit.ui.color"
local controls = require "kit.ui.controls"
local tables = require "kit.core.tables"
local widget = require "kit.ui.widget"
local define, part = widget.define, widget.part

local ui = {}

local REFERENCE_SIZE = { 720, 1280 }
local UNITS_PER_METRE = 100
local CAMERA_DISTANCE = 10

-- Its view is as high as the reference screen at the usual scale of sprites, with the canvas at z = 0.
ui.camera = define("depth color overlay", { z = -CAMERA_DISTANCE, tag = "MainCamera", color = "shade" }, function(node, props)
  node:set("Camera", {
    orthographic = true, orthographicSize = REFERENCE_SIZE[2] / 2 / UNITS_PER_METRE, depth = props.depth,
    clearFlags = props.overlay and "Depth" or "SolidColor", backgroundColor = color.of(props.color),
  })
end)

ui.canvas = define("camera order", { layer = "UI", w = REFERENCE_SIZE[1], h = REFERENCE_SIZE[2] }, function(node, props)
  node:set("Canvas", {
    renderMode = props.camera and "ScreenSpaceCamera" or "ScreenSpaceOverlay", worldCamera = props.camera,
    planeDistance = CAMERA_DISTANCE, sortingOrder = props.order,
  })
  node:set("CanvasScaler", { referenceResolution = REFERENCE_SIZE, screenMatchMode = "Expand" }):set("GraphicRaycaster")
end)

ui.events = define("", {}, function(node) node:set("EventSystem") end)

-- The usual top of a scene: "Main Camera", "EventSystem", and "Canvas" with these settings and children.
function ui.stage(props)
  local camera = ui.camera "Main Camera" {}
  return { camera, ui.events "EventSystem" {}, ui.canvas "Canvas"(tables.merge({ camera = camera }, props)) }
end

-- Room above the top of a pop-up that its dimmer covers too, more than a notch takes: a screen fitted below a notch
-- may hold pop-ups, and the strip beside the notch must darken with the rest.
local NOTCH_ROOM = 200

-- It covers its parent; `width` and `height` are those of its window.
ui.popup = define("title width height color frame flat on_close dimmer window ribbon close", { fill = true, width = 620, height = 720 }, function(node, props)
  part(node, basics.dimmer, "Dimmer", { fill = true, top = -NOTCH_ROOM }, props.dimmer)
  local frame = props.frame or "frame"
  local window = part(node, basics.panel, "Window", { w = props.width, h = props.height, radius = 44, color = props.color, frame = frame }, props.window)
  local holder, top = props.flat and node or window, props.height / 2
  if props.title or props.ribbon then
    part(holder, basics.ribbon, "Title", { text = props.title, color = frame, w = math.min(500, props.width - 150), y = top - 8 }, props.ribbon)
  end
  part(holder, controls.close, "Close", { x = props.width / 2 - 26, y = top - 24, on_click = props.on_close }, props.close)
  return holder
end)

return ui
