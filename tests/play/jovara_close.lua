-- A close in the middle of a merge, then a start again: the game is found as it was before the merge, with its score,
-- hearts and board together.

local common = require "jovara_common"

local function game(numbers)
  local cells = {}
  for row = 0, 4 do
    for column = 0, 5 do cells[#cells + 1] = tostring(numbers[row][column]) end
  end
  return "board " .. table.concat(cells, "|") .. " score " .. text("MainPanel/Score") .. " hearts " .. common.hearts()
end

common.finish_tutorial()
tap("LoginPanel/PlayBtn")
local numbers = common.idle()
local before = game(numbers)
common.tap_cell(common.find_tap(numbers, true))
wait(0.3)
restart()
common.finish_tutorial()
tap("LoginPanel/PlayBtn")
local after = game(common.idle())
assert(after == before, "the close kept half a merge:\n" .. after .. "\nfor\n" .. before)
print("JOVARA the close kept the game before the merge")
