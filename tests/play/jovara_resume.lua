-- Prints the board, the score and the hearts of the running game, after one merge when it is asked for.

local common = require "jovara_common"

common.finish_tutorial()
tap("LoginPanel/PlayBtn")
local numbers = common.idle()
if os.getenv("JOVARA_MERGE") then
  common.tap_cell(common.find_tap(numbers, true))
  common.idle()
  common.miss()
  numbers = common.idle()
end
local cells = {}
for row = 0, 4 do
  for column = 0, 5 do cells[#cells + 1] = tostring(numbers[row][column]) end
end
print("board " .. table.concat(cells, "|") .. " score " .. text("MainPanel/Score") .. " hearts " .. common.hearts())
