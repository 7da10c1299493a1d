-- The app killed while a chain runs: nothing of the chain has been saved yet.
local chain = require "brisko_chain"

chain.leave_in_the_middle(function() os.exit(0) end)
