-- Prints the running game, after a few chains when MOVES says so; a restart must find the same one.

local farm = require "nibbet_farm"

farm.start()
for _ = 1, tonumber(os.getenv("MOVES") or "0") do farm.drag(assert(farm.chain(4))) end
farm.check()
print(("NIBBET board %s score %d moves %d"):format(farm.logic().ChessText, farm.player().Score, farm.player().ActionForce))
