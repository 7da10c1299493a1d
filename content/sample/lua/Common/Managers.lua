-- The client's managers. They outlive every restart of this game.

gameMgr = LuaHelper.GetGameManager()
resMgr = LuaHelper.GetResManager()
netMgr = LuaHelper.GetNetManager()
panelMgr = LuaHelper.GetPanelManager()
soundMgr = LuaHelper.GetSoundManager()
