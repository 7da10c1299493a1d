-- The screens that are open. The client calls DestroyTotal before a restart and when it quits.

UIManager = {}

local open = {}

-- Shows a copy of the template `name` of the bundle "ui/<name>", and hands it to `ready`.
function UIManager.Open(name, ready)
  resMgr:LoadPrefab("ui/" .. name, name, function(templates)
    open[name] = templates[1]:Instantiate(SceneObject.Find("Canvas").transform)
    open[name].name = name
    ready(open[name])
  end)
end

function UIManager.Close(name)
  if not open[name] then return end
  SceneObject.Destroy(open[name])
  open[name] = nil
  resMgr:UnloadAssetBundle("ui/" .. name, false)
end

function UIManager.DestroyTotal()
  for name in pairs(open) do UIManager.Close(name) end
end
