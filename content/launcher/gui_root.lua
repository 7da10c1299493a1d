-- Makes "Canvas/GuiCamera", under which the client expects its panels, with the given children. The camera travels
-- with the canvas and stands in its plane. It draws the interface over whatever the scene's other cameras show.

local HALF_HEIGHT = 6.4
local REACH = 50
local UI_ONLY = 32

return function(children)
  local camera = ui.group "GuiCamera" {
    tag = "GuiCamera",
    with = { Camera = {
      orthographic = true, orthographicSize = HALF_HEIGHT, nearClipPlane = -REACH, farClipPlane = REACH,
      depth = 10, clearFlags = "Depth", cullingMask = UI_ONLY,
    } },
    children,
  }
  return ui.canvas "Canvas" { camera = camera, camera }
end
