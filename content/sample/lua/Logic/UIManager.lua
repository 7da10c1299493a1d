-- The panels that are open, by name. The client opens "<name>Panel" of the bundle "ui/<name>Panel" and wakes the
-- module of that name; closing one destroys it, and its LuaBehaviour gives the bundle back.

UIManager = {}

UIManager.FULL, UIManager.POPUP = 1, 2

local open = {}

-- The open panel of that name. One destroyed by other means, such as its own close button, is forgotten, so that it
-- opens again and the back key passes over it.
local function opened(name)
  if open[name] and IsDestroyed(open[name]) then open[name] = nil end
  return open[name]
end

-- Shows the panel, or brings the open one to the front, and hands it to `ready`.
function UIManager.Open(name, kind, ready)
  if opened(name) then
    open[name].transform:SetAsLastSibling()
    if ready then ready(open[name]) end
    return
  end
  panelMgr:CreatePanel(name, 0, kind or UIManager.FULL, function(panel)
    open[name] = panel
    if ready then ready(panel) end
  end)
end

function UIManager.Get(name)
  return opened(name)
end

function UIManager.Close(name)
  if not opened(name) then return end
  SceneObject.Destroy(open[name])
  open[name] = nil
end

function UIManager.DestroyTotal()
  for name in pairs(open) do UIManager.Close(name) end
  resMgr:UnloadResource(nil)
end
