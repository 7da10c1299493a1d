-- The app killed while a chain runs: nothing of the chain has been saved yet. The test kills it once it says so; no
-- frame runs meanwhile.
local chain = require "brisko_chain"

chain.leave_in_the_middle(function()
  print("BRISKO left in the chain")
  while true do end
end)
