-- The first file that the client runs, once the content is up to date. Logic/Game and Logic/Network follow.

require "Common/Managers"
require "Common/Texts"
require "Common/PanelFind"
require "Common/TranslateTool"
require "Logic/UIManager"
require "Logic/GuideManager"
require "Logic/AnimJuQingManager"
require "Common/WorldScene"
require "Logic/MainSceneManager"
require "Logic/BattleRules"
require "Logic/BattleManager"
require "View/HomePanel"
require "View/StylesPanel"
require "View/ChatPanel"
require "View/ListsPanel"
require "View/LineupPanel"
require "View/TownPanel"
require "View/BattlePanel"

function Main()
  print("Sample game, content version " .. AppConst.ResVersion)
end
