-- "Save & home" from the pause window while a chain runs, or once it has ended and its window of props won is taken.
local brisko = require "brisko_common"
local chain = require "brisko_chain"

chain.leave_in_the_middle(function()
  if brisko.score() == 238 then wait(0.5); brisko.take_rewards() end
  tap "Game/PauseButton"
  wait_until("Pause/Window/Home", 5)
  tap "Pause/Window/Home"
end)
chain.came_back_whole()
