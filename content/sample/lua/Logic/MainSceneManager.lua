-- The town. It opens over the camp, whose panels hide meanwhile; the traveller walks where the ground is tapped or
-- the joystick steers, and the client reports taps on buildings and townsfolk here. Every movement command goes to
-- the game server, which passes it on to the room.

MainSceneManager = {}

local SCENE = "Town"
local OFFSET = Vector3.New(-15, -17, -15)  -- The follow camera's place behind the walker.
local BUILDINGS = { "inn", "smithy", "well" }

local walker, smith, panel

local function note(line)
  if panel then TownPanel.Say(line) end
end

local function vector(v) return string.format("%.1f %.1f %.1f", v.x, v.y, v.z) end

function MainSceneManager.IsOpen()
  return walker ~= nil or panel ~= nil
end

function MainSceneManager.Open()
  if MainSceneManager.IsOpen() then return end
  WorldScene.Open(SCENE, "Town Camera", function(logic, ui_camera)
    -- The panels' camera stays out of the follow camera's way while the walker loads.
    ui_camera.gameObject.tag = "Untagged"
    resMgr:LoadMainSceneMyRole({ "Walker" }, { "me" }, function(copies)
      ui_camera.gameObject.tag = "MainCamera"
      walker = copies[1]
      walker.transform.position = Vector3.New(-4, 0, -11)
      local nav = walker:GetComponent("NavBehaviour")
      nav:SetObjID("me")
      nav:SetMoveSpeend(7)
      nav:SetMovePointStopDistanceToDestionation(0.4)
      nav:SetMoveBuildingStopDistanceToDestionation(1.5)
      nav:SetCircleMoveSpeed(4)
      local flow = CameraFlow.GetInstance()
      flow.offset = OFFSET
      flow:UpdateTargetPosition()
      nav:StandNow()
    end)
    resMgr:LoadMainSceneOtherRole({ "Smith" }, { "smith" }, function(copies)
      smith = copies[1]
      local nav = smith:GetComponent("NavBehaviour")
      nav:SetObjID("smith")
      nav:Stand(-5, 0, -1, 0, 200, 0)
    end)
    UIManager.Open("Town", UIManager.FULL, function(opened) panel = opened end)
  end)
end

function MainSceneManager.Close()
  if not MainSceneManager.IsOpen() then return end
  UIManager.Close("Town")
  panel = nil
  if walker then SceneObject.Destroy(walker) end
  if smith then SceneObject.Destroy(smith) end
  walker, smith = nil, nil
  WorldScene.Close(SCENE)
end

-- The client calls these.

function MainSceneManager.ReceiveClientCommand(type, from, to, angles)
  Network.Move(string.format("%d %s %s %s", type, vector(from), vector(to), vector(angles)))
end

function MainSceneManager.OnClickBuilding(id, x, y, z, cx, cy, _, building)
  local name = BUILDINGS[id] or "house"
  note(Texts.Get("town_" .. name))
  local door = building.transform.position
  walker:GetComponent("NavBehaviour"):MoveToBuilding(door.x, 0, door.z - 5, function(where)
    note(Texts.Get("town_at_" .. where.name))
  end, { name = name })
end

function MainSceneManager.OnClickRole(id, x, y, z, cx, cy, _, role, isMine)
  note(Texts.Get(isMine and "town_me" or "town_smith"))
  if not isMine then role:GetComponent("NavBehaviour"):PlayRandomAnim() end
end

function MainSceneManager.OnClickSurface(x, y, z)
  note(Texts.Get "town_walk")
end

function MainSceneManager.OnEndBuildingNavi(id, building) end
