-- A chain that ends in a bomb (two 6s and the new 6 make a 7, which takes the 7 beside it), left in its middle or
-- after it, at CHAIN_AT seconds: a close keeps what a close after the chain keeps, the game before the placement, as
-- the bomb is no save point; "Save & home" keeps the board that the blast has left, with its points.
local brisko = require "brisko_common"
local leave = os.getenv("CHAIN_LEAVE")

local function numbers()
  local seen = {}
  for i = 1, brisko.pieces() do
    local path = "Game/Board/Pieces/#" .. i .. "/Num"
    if find(path) then seen[#seen + 1] = text(path) end  -- Floating scores stand there too.
  end
  table.sort(seen)
  return table.concat(seen, ",")
end

brisko.to_menu()
brisko.start()
assert(numbers() == "1,6,6,7", "the saved game")
swipe("Game/Board/PlacedFrame", 120, 0)
wait(tonumber(os.getenv("CHAIN_AT")))
if leave == "home" then
  tap "Game/PauseButton"
  wait_until("Pause/Window/Home", 5)
  tap "Pause/Window/Home"
else
  restart()
end
brisko.to_menu()
brisko.start()
wait(0.3)
if leave == "home" then
  assert(numbers() == "" and brisko.score() == 110, "the blasted board: " .. numbers() .. " with " .. brisko.score())
else
  assert(numbers() == "1,6,6,7" and brisko.score() == 0, "the game before: " .. numbers() .. " with " .. brisko.score())
end
