-- A chain of four merges, and the board left in its middle: the game that comes back is the chain's end, a single 6
-- with all its points, never a board half way through it.
local brisko = require "brisko_common"
local chain = {}

-- Plays the chain of the saved game and calls `leave` 0.9 s after the swipe, in the chain's second merge.
function chain.leave_in_the_middle(leave)
  brisko.to_menu()
  brisko.start()
  assert(brisko.pieces() == 5 and brisko.score() == 0, "the saved game")
  swipe("Game/Board/PlacedFrame", 120, 0)  -- The 2 goes between two 2s; then a 3, a 4 and the 5 join in turn.
  wait(0.9)
  assert(brisko.score() > 0 and brisko.score() < 238, "the chain runs: " .. brisko.score())
  leave()
end

function chain.came_back_whole()
  brisko.to_menu()
  brisko.start()
  assert(brisko.pieces() == 1, "the chain's end comes back, not " .. brisko.pieces() .. " pieces")
  assert(brisko.number "Game/Board/Pieces/#1" == 6)
  assert(brisko.score() == 238, "with all its points, not " .. brisko.score())
end

return chain
