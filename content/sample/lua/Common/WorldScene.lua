-- A scene of the world that opens over the camp, as the town and the battle do. The camp's home panel and the
-- launcher's backdrop hide meanwhile, and the panels' camera only draws the interface over the scene's own camera.
-- The scene's camera stands below the panels' one, so it comes first as the main camera, which the client gives to
-- the player's character.

WorldScene = {}

local WORLD = { "Default", "Role", "Surface", "GuildBuilding", "OcclusionTran" }

local hidden = {} -- The camp's interface, which the scene's takes the place of.
local ui_camera, ui_clear, ui_mask
local opening -- The scene on its way, until it has opened or been left.

local function show_camp()
  for i = 1, 2 do
    if hidden[i] then hidden[i]:SetActive(true) end
  end
  hidden = {}
end

function WorldScene.Open(scene, camera, opened)
  local root = SceneObject.FindWithTag("GuiCamera")
  local launcher = root and root.transform:Find("Launcher")
  hidden = { UIManager.Get("Home"), launcher and launcher.gameObject }
  for i = 1, 2 do
    if hidden[i] then hidden[i]:SetActive(false) end
  end
  opening = scene
  resMgr:LoadLevelAdd(scene, function(logic)
    -- Left before it opened: it goes again at once.
    if opening ~= scene then return resMgr:UnLoadScene(scene, nil) end
    opening = nil
    ui_camera = SceneObject.Find("Main Camera"):GetComponent("Camera")
    ui_clear, ui_mask = ui_camera.clearFlags, ui_camera.cullingMask
    ui_camera.clearFlags = "Depth"
    ui_camera.cullingMask = Layers.GetMask({ "UI" })
    SceneObject.Find(camera):GetComponent("Camera").cullingMask = Layers.GetMask(WORLD)
    opened(logic)
  end, 1)
end

function WorldScene.Close(scene, closed)
  if opening == scene then
    opening = nil
    show_camp()
    if closed then closed() end
    return
  end
  if ui_camera then ui_camera.clearFlags, ui_camera.cullingMask = ui_clear, ui_mask end
  ui_camera = nil
  resMgr:UnLoadScene(scene, function()
    show_camp()
    if closed then closed() end
  end)
end
