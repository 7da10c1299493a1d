-- What the client tells the game.

Game = {}

local CHINESE = 2
local TEXTS = {
  title = { "The camp", "营地" },
  connecting = { "Calling the keeper…", "正在呼唤守护者…" },
  greet = { "Say hello", "打招呼" },
  hello = { "Hello!", "你好！" },
  restart = { "Restart", "重新启动" },
}

local function text(key)
  return TEXTS[key][AppConst.Language == CHINESE and 2 or 1]
end

local function fill_camp(camp)
  local function part(path, class) return Util.Child(camp, path):GetComponent(class) end
  local function say(line) part("Card/Line", "Text").text = line end

  part("Title", "Text").text = text "title"
  part("Card/Greet/Text", "Text").text = text "greet"
  part("Card/Restart/Text", "Text").text = text "restart"
  part("Card/Greet", "Button").onClick:AddListener(function() Network.Chat(text "hello") end)
  part("Card/Restart", "Button").onClick:AddListener(function() gameMgr:RestartApp() end)

  say(text "connecting")
  Network.Listen("chat", function(name, line) say(name .. ": " .. line) end)
  Network.Listen("welcome", function() Network.Chat(text "hello") end)
  Network.Connect("Traveller")
end

function Game.OnInitOK()
  UIManager.Open("Camp", function(camp)
    -- The launcher is only hidden, because a restart needs it again.
    MainUIManager.CloseTitle()
    MainUIManager.CloseProgress()
    fill_camp(camp)
  end)
end

function Game.OnApplicationPause(paused) end

function Game.OnApplicationBack()
  gameMgr:Quit()
end

function Game.OnApplicationHome() end
