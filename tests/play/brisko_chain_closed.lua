-- The app closed while a chain runs, with a second swipe into it before that, which places nothing.
local brisko = require "brisko_common"
local chain = require "brisko_chain"

chain.leave_in_the_middle(function()
  if brisko.score() < 238 then swipe("Game/Board/PlacedFrame", -120, 0) end
  restart()
end)
chain.came_back_whole()
