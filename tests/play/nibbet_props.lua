-- The four props on a prepared field: harvest, the stick on one pest, insecticide and weeding, and a close while the
-- stick waits for its pest.

local farm = require "nibbet_farm"

local function pests()
  return farm.count(7) + farm.count(8) + farm.count(9)
end

farm.start()
local player = farm.player
assert(player().ActionForce == 10 and player().Harvest == 2)

tap("MainPanel/Props/Harvest")
assert(player().ActionForce == 11 and player().Harvest == 1 and player().LeftPropCount == 19, "harvest gave no move")

tap("MainPanel/Props/Stick")
assert(farm.logic().StickFlag and player().Stick == 1)
tap("MainPanel/Props/Harvest")  -- Harvest acts at once, beside the armed stick.
assert(player().ActionForce == 12 and player().Harvest == 0 and player().LeftPropCount == 17)
-- A close before the pest is chosen gives the stick back and keeps the harvest.
restart()
farm.start()
assert(not farm.logic().StickFlag and player().Stick == 2, "the close took the stick")
assert(player().Harvest == 0 and player().ActionForce == 12 and player().LeftPropCount == 18, "the close lost the harvest")

tap("MainPanel/Props/Stick")
assert(farm.logic().StickFlag and player().Stick == 1)
tap("MainPanel/Props/Weeding")
wait_until("TopTip", 2)  -- One prop at a time.
assert(player().Weeding == 2)
tap(farm.slot(14))  -- A carrot: the stick wants a pest.
wait_until("TopTip", 2)
assert(farm.logic().StickFlag)
local before = pests()
tap(farm.slot(16))
farm.settle()
assert(not farm.logic().StickFlag, "the stick stays armed")
assert(pests() == before - 1 or farm.cells()[16].kind >= 7, "the stick left the pest")
farm.check()
farm.look("stick")

assert(pests() > 0)
tap("MainPanel/Props/Insect")
farm.settle()
assert(player().Insecticide == 1, "insecticide was not used")
farm.check()
local area_pests = 0
local cells = farm.cells()
for row = 2, 5 do for column = 1, 4 do
  local kind = cells[row * 6 + column].kind
  if kind >= 7 then area_pests = area_pests + 1 end
end end
print("NIBBET pests after insecticide " .. area_pests)

tap("MainPanel/Props/Weeding")
farm.settle()
assert(player().Weeding == 1 and player().LeftPropCount == 15, "weeding was not used")
farm.check()
farm.look("props")
