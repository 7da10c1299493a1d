-- A whole game played by dragging chains: only the pressed kind joins, every move keeps 36 pieces that show the
-- board, and the game ends in the result, which pays gold for the score.

local farm = require "nibbet_farm"

farm.start()
farm.check()
local coins = farm.player().Coins
local cells = farm.cells()

-- A drag from a piece over one of another kind takes nothing: the mask covers the others.
local moves = farm.player().ActionForce
local before = farm.logic().ChessText
for a = 0, 35 do
  local done = false
  for b = 0, 35 do
    local row_a, row_b = math.floor(a / 6), math.floor(b / 6)
    if cells[a].status == 1 and cells[b].status == 1 and cells[a].kind ~= cells[b].kind and row_a == row_b and b == a + 1 then
      drag(farm.slot(a), farm.slot(b))
      farm.settle()
      done = true
      break
    end
  end
  if done then break end
end
assert(farm.logic().ChessText == before and farm.player().ActionForce == moves, "a mixed drag changed the board")
farm.look("board")
tap("MainPanel/Pause")
wait_until("LogoutPanel/Window/Continue", 3)
wait(0.3)
farm.look("pause")
tap("LogoutPanel/Window/Continue")
wait(0.3)
assert(not visible("LogoutPanel"), "the pause stays open")

local played = 0
while not visible("ResultPanel") do
  local chain = farm.chain(tonumber(os.getenv("CHAIN") or "5"))
  assert(chain, "no chain is left, yet the game goes on")
  local score = farm.player().Score
  farm.drag(chain)
  played = played + 1
  if not visible("ResultPanel") then
    farm.check()
    assert(farm.player().Score > score, "a chain scored nothing")
  end
  if played == 2 then farm.look("played") end
  wait_until(function() return visible("ResultPanel") or not visible("GameOverPanel") end, 5)
end
wait(0.3)
local score = farm.player().Score
print("NIBBET game over after " .. played .. " moves with " .. score)
farm.look("result")
assert(text("ResultPanel/Window/Gold/Text") == tostring(math.floor(score / 10)))
assert(farm.player().Coins == coins + math.floor(score / 10), "the result paid the wrong gold")
tap("ResultPanel/Window/Again")
wait(0.5)
assert(farm.player().Score == 0 and farm.player().ActionForce == 15, "the restart gave no new game")
farm.check()
