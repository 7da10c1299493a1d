-- A placement that merges nothing, and the app closed after it: the queue comes back moved on, not with the number
-- just placed first again.
local brisko = require "brisko_common"

brisko.to_menu()
brisko.start()
swipe("Game/Board/PlacedFrame", 120, 0)
wait(1.3)
assert(brisko.pieces() == 2)
restart()
brisko.to_menu()
brisko.start()
assert(brisko.pieces() == 2)
assert(text "Game/Queue/FiveCornerPrefab1/Num" == "3" and text "Game/Queue/FiveCornerPrefab2/Num" == "4",
  "the queue after the 2: " .. text "Game/Queue/FiveCornerPrefab1/Num")
