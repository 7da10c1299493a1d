-- From a prepared field: a snake beside three crops eats one on the third removal, and chains open both rings.

local farm = require "nibbet_farm"

farm.start()
farm.check()
assert(farm.cells()[31].kind == 9, "the snake is not where the field was prepared")
assert(not farm.logic().IsOpen55ChessBoard and not farm.logic().IsOpen66ChessBoard)

local eaten = false
for move = 1, 3 do
  farm.drag(assert(farm.chain(3, 1), "no grass chain"))
  farm.check()
  if move == 1 then
    assert(farm.logic().IsOpen55ChessBoard, "1000 points opened no ring")
    local cells = farm.cells()
    for _, id in ipairs { 7, 8, 9, 10, 11, 17, 23, 29, 35 } do assert(cells[id].status == 1, "ring cell " .. id .. " stays covered") end
    assert(farm.player().ActionForce == 40 - 1 + 15)
    farm.look("ring")
  end
  local cells = farm.cells()
  if move < 3 then assert(cells[31].kind == 9, "the snake moved before its time") end
  if move == 3 then
    eaten = cells[31].kind == 1 and (cells[25].kind == 9 or cells[26].kind == 9 or cells[32].kind == 9)
  end
end
assert(eaten, "the snake ate nothing")
farm.look("eaten")

for _ = 1, 60 do
  if farm.logic().IsOpen66ChessBoard then break end
  farm.drag(assert(farm.chain(8), "no chain left before the second ring"))
  farm.check()
end
assert(farm.logic().IsOpen66ChessBoard, "2500 points opened no second ring")
for id = 0, 35 do assert(farm.cells()[id].status == 1, "cell " .. id .. " stays covered") end
farm.look("open")
print("NIBBET rings open at " .. farm.player().Score)
