-- Every move reaches the save as it ends. CLOSE says how the app goes in the middle of the next move: "close" closes
-- it as a player would and starts it again, which must find the game as it was before that move; "hang" prints
-- "NIBBET moving" and waits for the kill; "term" does so too, then closes once SIGTERM asks it to. The clock stands
-- still while they wait.

local farm = require "nibbet_farm"

local function game()
  return ("NIBBET board %s score %d moves %d"):format(farm.logic().ChessText, farm.player().Score,
    farm.player().ActionForce)
end

farm.start()
for _ = 1, 2 do farm.drag(assert(farm.chain(4))) end
local before = game()
print(before)

drag(unpack(farm.slots(assert(farm.chain(4)))))
wait(0.5)
assert(farm.logic().OperationFlag, "the move has ended already")
if os.getenv("CLOSE") ~= "close" then
  print("NIBBET moving")
  repeat until quit_requested()
  return
end
restart()
farm.start()
farm.check()
assert(game() == before, "the close kept half a move:\n" .. game() .. "\nfor\n" .. before)
print("NIBBET the close kept the game before the move")
