-- The panels that are open, by name. The client opens "<name>Panel" of the bundle "ui/<name>Panel" and wakes the
-- module of that name; closing one destroys it, and its LuaBehaviour gives the bundle back.

UIManager = {}

UIManager.FULL, UIManager.POPUP = 1, 2

local open = {}

-- Shows the panel, or brings the open one to the front, and hands it to `ready`.
function UIManager.Open(name, kind, ready)
  if open[name] then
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
  return open[name]
end

function UIManager.Close(name)
  if not open[name] then return end
  SceneObject.Destroy(open[name])
  open[name] = nil
end

function UIManager.DestroyTotal()
  for name in pairs(open) do UIManager.Close(name) end
  resMgr:UnloadResource(nil)
end
