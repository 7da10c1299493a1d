-- What the client tells the game.

Game = {}

function Game.OnInitOK()
  UIManager.Open("Home", UIManager.FULL, function()
    -- The launcher is only hidden, because a restart needs it again.
    MainUIManager.CloseTitle()
    MainUIManager.CloseProgress()
  end)
end

function Game.OnApplicationPause(paused) end

function Game.OnApplicationBack()
  if UIManager.Get("Chat") then return UIManager.Close("Chat") end
  if UIManager.Get("Styles") then return UIManager.Close("Styles") end
  gameMgr:Quit()
end

function Game.OnApplicationHome() end
