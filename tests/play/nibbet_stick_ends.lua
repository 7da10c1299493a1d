-- The stick on the pest below the only chain: the carrot above falls out of it, and with no chain left the game ends
-- on its result, as after a move, instead of leaving a field where nothing can be played.

local farm = require "nibbet_farm"

farm.start()
assert(farm.chain(3), "the field starts with no chain")
tap("MainPanel/Props/Stick")
tap(farm.slot(31))
wait_until(function() return visible("ResultPanel") or not farm.logic().OperationFlag end, 10)
wait(0.5)
wait_until(function() return visible("ResultPanel") or farm.chain(3) ~= nil end, 10)
print(("NIBBET after the stick: chain %s result %s gold %d"):format(farm.chain(3) and "left" or "none",
  tostring(visible("ResultPanel")), farm.player().Coins))
