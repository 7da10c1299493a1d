-- The app closed while a chain runs, and a second swipe into it before that.
local brisko = require "brisko_common"
local chain = require "brisko_chain"

chain.leave_in_the_middle(function()
  swipe("Game/Board/PlacedFrame", -120, 0)  -- Refused while the chain runs.
  restart()
end)
chain.came_back_whole()
