-- A chain of four merges, and the board left at a moment of it (CHAIN_AT seconds after the swipe): the game that
-- comes back is the chain's end, a single 6 with all its points, or after a kill the game before the placement; never
-- a board half way through the chain.
local brisko = require "brisko_common"
local chain = {}

-- Plays the chain of the saved game and calls `leave` at that moment.
function chain.leave_in_the_middle(leave)
  brisko.to_menu()
  brisko.start()
  assert(brisko.pieces() == 5 and brisko.score() == 0, "the saved game")
  swipe("Game/Board/PlacedFrame", 120, 0)  -- The 2 goes between two 2s; then a 3, a 4 and the 5 join in turn.
  wait(tonumber(os.getenv("CHAIN_AT") or "0.9"))
  leave()
end

function chain.came_back_whole()
  brisko.to_menu()
  brisko.start()
  assert(brisko.pieces() == 1, "the chain's end comes back, not " .. brisko.pieces() .. " pieces")
  assert(brisko.number "Game/Board/Pieces/#1" == 6)
  assert(brisko.score() == 238, "with all its points, not " .. brisko.score())
end

function chain.came_back_before()
  brisko.to_menu()
  brisko.start()
  local numbers = {}
  for i = 1, brisko.pieces() do numbers[#numbers + 1] = brisko.number("Game/Board/Pieces/#" .. i) end
  table.sort(numbers)
  assert(table.concat(numbers, ",") == "2,2,3,4,5", "the game before the placement, not " .. table.concat(numbers, ","))
  assert(brisko.score() == 0 and text "Game/Queue/FiveCornerPrefab1/Num" == "2", "with its score and its queue")
end

return chain
