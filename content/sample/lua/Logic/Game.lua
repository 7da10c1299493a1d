-- What the client tells the game.

Game = {}

function Game.OnInitOK()
  -- The text styles of the lists, which KeFontColor2 reads by their place. The manager outlives a restart of the
  -- game and keeps what it loaded, so they are loaded on the first start only.
  local configs = LuaHelper.GetConfigManager()
  if not configs:HasConfig("ZuFontConfig2") then
    configs:AddConfigName("ZuFontConfig2")
    configs:Init()
  end
  UIManager.Open("Home", UIManager.FULL, function()
    -- The launcher is only hidden, because a restart needs it again.
    MainUIManager.CloseTitle()
    MainUIManager.CloseProgress()
  end)
end

function Game.OnApplicationPause(paused) end

function Game.OnApplicationBack()
  if AnimJuQingManager.IsPlaying() then return end
  if MainSceneManager.IsOpen() then return MainSceneManager.Close() end
  if BattleManager.IsOpen() then return BattleManager.Close() end
  if UIManager.Get("Lineup") then return UIManager.Close("Lineup") end
  if UIManager.Get("Lists") then return UIManager.Close("Lists") end
  if UIManager.Get("Chat") then return UIManager.Close("Chat") end
  if UIManager.Get("Styles") then return UIManager.Close("Styles") end
  gameMgr:Quit()
end

function Game.OnApplicationHome() end
