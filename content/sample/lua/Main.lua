-- The first file that the client runs, once the content is up to date. Logic/Game and Logic/Network follow.

require "Common/Managers"
require "Logic/UIManager"

function Main()
  print("Sample game, content version " .. AppConst.ResVersion)
end
