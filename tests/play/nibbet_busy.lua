-- While a move runs, a second drag, a tap and a prop start nothing: after an 8-carrot chain and after weeding, the
-- board, score, crops and moves are those of the one move.

local farm = require "nibbet_farm"

-- A quick drag over the first cells of a path, which ends well before a move does.
local function flick(path)
  press(farm.slot(path[1]))
  for index = 2, math.min(#path, 3) do move(farm.slot(path[index])) end
  release()
end

farm.start()
local player = farm.player
local chain = assert(farm.chain(8, 2), "the field has no carrots to drag")
assert(#chain == 8, "the carrots make a chain of " .. #chain)
drag(unpack(farm.slots(chain)))
assert(farm.logic().OperationFlag, "the chain started no move")
flick({ 25, 26, 32 })  -- Pieces below the chain, which stay while it goes.
tap(farm.slot(27))
tap("MainPanel/Props/Weeding")
assert(farm.logic().OperationFlag, "the move has ended already")
farm.settle()
farm.check()
print(("NIBBET chain score %d carrots %d moves %d weeding %d"):format(player().Score, player().Carrot,
  player().ActionForce, player().Weeding))

local score, moves = player().Score, player().ActionForce
tap("MainPanel/Props/Weeding")
assert(farm.logic().OperationFlag, "weeding started no move")
flick(assert(farm.chain(5)))
tap("MainPanel/Props/Insect")
assert(farm.logic().OperationFlag, "the weeding has ended already")
farm.settle()
farm.check()
assert(player().Score == score and player().ActionForce == moves, "a drag during weeding played a chain")
print(("NIBBET weeding score %d moves %d weeding %d insecticide %d"):format(player().Score, player().ActionForce,
  player().Weeding, player().Insecticide))
