-- A game: merges and chains score, a tap without a group costs a heart, the four props work, a potion revives, and
-- the second loss ends on the result, from which a new game starts.

local common = require "jovara_common"

common.finish_tutorial()
tap("LoginPanel/PlayBtn")
local numbers = common.idle()
common.look("board")
assert(common.hearts() == 5 and text("MainPanel/Score") == "0")

local row, column = common.find_tap(numbers, true)
assert(row, "a new board offers no merge")
common.tap_cell(row, column)
wait(0.15)
assert(visible("MainPanel/HitArea"), "the chain counter does not show")
common.look("merging")
common.idle()
local score = tonumber(text("MainPanel/Score"))
assert(score >= 10, "a merge scored " .. score)
assert(common.hearts() == 5)
assert(text("MainPanel/Best/Text"):find(tostring(score)), "the best score does not follow")

-- Minus one and plus two change the next tap.
for _, prop in ipairs({ { "ReduceOneBtn", -1 }, { "AddTwoBtn", 2 } }) do
  local before = common.stock(prop[1])
  tap("MainPanel/Props/" .. prop[1])
  assert(common.stock(prop[1]) == before - 1, prop[1] .. " took no prop")
  tap("MainPanel/Props/HammerBtn")
  assert(visible("TopTip"), "a second prop was armed")
  numbers = common.board()
  local r, c = 0, 0
  while numbers[r][c] + prop[2] < 1 do c = c + 1 end
  common.tap_cell(r, c)
  assert(tonumber(text(common.piece(r, c) .. "/Num")) == numbers[r][c] + prop[2], prop[1] .. " did not change the piece")
  common.idle()
end

-- The hammer takes a piece away and the board fills again.
local hammers = common.stock("HammerBtn")
tap("MainPanel/Props/HammerBtn")
common.tap_cell(2, 2)
wait(0.05)
assert(#children("MainPanel/Container/ChessContent/Slot22") == 0 or common.board() == nil, "the hammer left the piece")
common.idle()
assert(common.stock("HammerBtn") == hammers - 1)
assert(not visible("MainPanel/HitArea"))

-- A heart is refused while the hearts are full, and gives one back after a miss.
while common.hearts() < 5 do common.idle() end
tap("MainPanel/Props/HeartBtn")
assert(visible("TopTip"), "a heart was used at full hearts")
common.miss()
assert(common.hearts() == 4, "a miss cost " .. (5 - common.hearts()))
local lives = common.stock("HeartBtn")
tap("MainPanel/Props/HeartBtn")
assert(common.hearts() == 5 and common.stock("HeartBtn") == lives - 1, "the heart did not heal")
common.look("props")

-- Out of hearts with a potion: revive; out again without one: the result.
while not visible("RevivePanel") do common.miss() end
common.look("revive")
tap("RevivePanel/Window/ReviveBtn")
wait(0.2)
assert(not visible("RevivePanel") and common.hearts() == 5, "the revive did not restore the hearts")
while not visible("ResultPanel") do
  assert(not visible("RevivePanel"), "a revive was offered without a potion")
  common.miss()
end
common.look("result")
tap("ResultPanel/Window/PlayBtn")
common.idle()
assert(text("MainPanel/Score") == "0" and common.hearts() == 5, "no new game began")
tap("MainPanel/PauseBtn")
wait_until("LogoutPanel", 2)
common.look("pause")

-- The rules from the pause pop-up end where they began.
tap("LogoutPanel/Window/RuleBtn")
wait_until("GuildPanel", 2)
common.finish_tutorial_over("LogoutPanel")
assert(visible("MainPanel"), "the rules left the game")
tap("LogoutPanel/Window/HomeBtn")
wait_until("LoginPanel", 2)
