-- The start after a kill: the chain's end once the chain had ended, else the game before its placement.
local chain = require "brisko_chain"

if os.getenv("CHAIN_ENDED") then chain.came_back_whole() else chain.came_back_before() end
