-- Each prop, and the app closed right after it: the prop comes back spent and its effect on the board with it.
local brisko = require "brisko_common"

brisko.to_menu()
brisko.start()
assert(brisko.pieces() == 3, "the saved board")
tap "Game/Props/Hammer"
tap "Game/Board/Pieces/#2"
brisko.again()
assert(brisko.pieces() == 2, "the hammered piece stays gone")
assert(text "Game/Props/Hammer/Count/Text" == "2")

tap "Game/Props/BombProp"
tap "Game/Board/Pieces/#2"
wait(0.5)  -- The blast has begun and takes its piece in a second.
brisko.again()
assert(brisko.pieces() == 1, "the blasted piece stays gone")
assert(text "Game/Props/BombProp/Count/Text" == "2")

tap "Game/Props/Refresh"
brisko.again()
assert(text "Game/Queue/FiveCornerPrefab1/Num" == "2", "the refreshed queue comes back")
assert(text "Game/Props/Refresh/Count/Text" == "2")
