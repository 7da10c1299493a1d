-- The town. It opens over the camp, whose panels hide meanwhile; the traveller walks where the ground is tapped or
-- the joystick steers, and the client reports taps on buildings and townsfolk here. Every movement command goes to
-- the game server, which passes it on to the room; the moves of the other players in the room come back from it, and
-- each of them walks the square as a visitor.

MainSceneManager = {}

local SCENE = "Town"
local OFFSET = Vector3.New(-15, -17, -15)  -- The follow camera's place behind the walker.
local BUILDINGS = { "inn", "smithy", "well" }

local walker, smith, panel
local open -- From the tap that opens the town to the way back.
-- This game's own moves come back from the server too; the number in each tells them from the others'.
local SESSION = tostring(Util.Random(100000, 999999))
local visitors = {} -- By the number of their game: { name, nav, command waiting for the figure }.

local function note(line)
  if panel then TownPanel.Say(line) end
end

local function vector(v) return string.format("%.1f %.1f %.1f", v.x, v.y, v.z) end

local function numbers(text)
  local list = {}
  for number in text:gmatch("%S+") do list[#list + 1] = tonumber(number) end
  return list
end

-- Walks a visitor as its own game said: 1 it has arrived, 2 it walks to a point, 6 the joystick steers it.
local function follow(nav, command)
  local c = numbers(command)
  if #c ~= 10 then return end
  local kind = c[1]
  if kind == 1 then
    nav:Stand(c[2], c[3], c[4], c[8], c[9], c[10])
  elseif kind == 2 then
    nav:MoveFromTo(c[2], c[3], c[4], c[5], c[6], c[7])
  elseif kind == 6 then
    nav:MoveTo(c[5], c[6], c[7])
  end
end

local function heard(name, line)
  local session, command = line:match("^(%S+) (.*)$")
  if not session or session == SESSION or not walker then return end
  local visitor = visitors[session]
  if visitor then
    if visitor.nav then follow(visitor.nav, command) else visitor.waiting = command end
    return
  end
  visitor = { name = name, waiting = command }
  visitors[session] = visitor
  note(Texts.Get("town_visitor", name))
  resMgr:LoadMainSceneOtherRole({ "Visitor" }, { session }, function(copies)
    if visitors[session] ~= visitor then return SceneObject.Destroy(copies[1]) end
    visitor.obj = copies[1]
    visitor.nav = visitor.obj:GetComponent("NavBehaviour")
    visitor.nav:SetObjID(session)
    visitor.nav:SetMoveSpeend(7)
    visitor.nav:SetMovePointStopDistanceToDestionation(0.4)
    follow(visitor.nav, visitor.waiting)
    visitor.waiting = nil
  end)
end

function MainSceneManager.IsOpen()
  return open == true
end

function MainSceneManager.Open()
  if open then return end
  open = true
  WorldScene.Open(SCENE, "Town Camera", function()
    -- What arrives after the way back goes at once.
    resMgr:LoadMainSceneMyRole({ "Walker" }, { "me" }, function(copies)
      if not open then return SceneObject.Destroy(copies[1]) end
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
      if not open then return SceneObject.Destroy(copies[1]) end
      smith = copies[1]
      local nav = smith:GetComponent("NavBehaviour")
      nav:SetObjID("smith")
      nav:Stand(-5, 0, -1, 0, 200, 0)
    end)
    UIManager.Open("Town", UIManager.FULL, function(opened)
      panel = opened
      if not open then UIManager.Close("Town") panel = nil end
    end)
    Network.Listen("moved", heard)
  end)
end

function MainSceneManager.Close()
  if not open then return end
  open = false
  UIManager.Close("Town")
  Network.Listen("moved", nil)
  panel = nil
  for _, visitor in pairs(visitors) do
    if visitor.obj then SceneObject.Destroy(visitor.obj) end
  end
  visitors = {}
  if walker then SceneObject.Destroy(walker) end
  if smith then SceneObject.Destroy(smith) end
  walker, smith = nil, nil
  WorldScene.Close(SCENE)
end

-- The client calls these.

function MainSceneManager.ReceiveClientCommand(type, from, to, angles)
  Network.Move(string.format("%s %d %s %s %s", SESSION, type, vector(from), vector(to), vector(angles)))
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
  local visitor = visitors[id]
  if visitor then return note(Texts.Get("town_hello", visitor.name)) end
  note(Texts.Get(isMine and "town_me" or "town_smith"))
  if not isMine then role:GetComponent("NavBehaviour"):PlayRandomAnim() end
end

function MainSceneManager.OnClickSurface(x, y, z)
  note(Texts.Get "town_walk")
end

function MainSceneManager.OnEndBuildingNavi(id, building) end
