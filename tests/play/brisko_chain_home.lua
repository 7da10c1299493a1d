-- "Save & home" from the pause window while a chain runs.
local chain = require "brisko_chain"

chain.leave_in_the_middle(function()
  tap "Game/PauseButton"
  wait_until("Pause/Window/Home", 5)
  tap "Pause/Window/Home"
end)
chain.came_back_whole()
