-- The link to the game server (for this sample, the chat room of `helvon serve`). A request is its name and its
-- strings; each message from the server names the function here that reads it.

Network = {}

local RECONNECT_SECONDS = 3

local listeners = {}
local player -- Set while the game wants a link.

local function tell(event, ...)
  if listeners[event] then listeners[event](...) end
end

local function send(request, text)
  local buffer = ByteBuffer.New()
  buffer:WriteString(request)
  buffer:WriteString(text)
  netMgr:SendMessage(buffer)
end

-- One listener for each of "welcome" (name, players), "chat" (name, text), "moved" (name, command) and "lost"; nil
-- removes it.
function Network.Listen(event, listener)
  listeners[event] = listener
end

function Network.Connect(name)
  player = name
  netMgr:SendConnect()
end

function Network.Chat(text)
  send("Chat", text)
end

-- A movement command of the town: the number of this game, the command's type, where it starts and ends, and the
-- way the walker faces.
function Network.Move(text)
  if player and not netMgr:IsDisconnect() then send("Move", text) end
end

-- The client calls these.

function Network.Start()
  AppConst.SocketAddress = AppConst.GetServerListIP
  AppConst.SocketPort = tonumber(AppConst.GetServerListPort) or 0
end

function Network.Unload()
  player = nil
end

function Network.OnSocket(code)
  if not player then return end
  if code == Protocal.Connect then return send("Join", player) end
  tell("lost")
  StartCoroutine(function()
    WaitForSeconds(RECONNECT_SECONDS)
    if player and netMgr:IsDisconnect() then netMgr:SendConnect() end
  end)
end

-- The server calls these.

function Network.OnWelcome(buffer)
  tell("welcome", buffer:ReadString(), buffer:ReadInt())
end

function Network.OnChat(buffer)
  tell("chat", buffer:ReadString(), buffer:ReadString())
end

function Network.OnMoved(buffer)
  tell("moved", buffer:ReadString(), buffer:ReadString())
end

function Network.OnRefused(buffer)
  Util.LogWarning("The game server refused a request: " .. buffer:ReadString())
end
