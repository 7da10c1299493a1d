-- With the hammer armed, a swipe that starts on a piece beside the frame smashes the piece and places as well.
local brisko = require "brisko_common"

brisko.to_menu()
brisko.start()
tap "Game/Props/Hammer"
swipe("Game/Board/Pieces/#2", 120, 0)  -- From the 2 left of the frame, towards the free cell right of it.
wait(1.3)
assert(not visible "Game/HammerMode" and text "Game/Props/Hammer/Count/Text" == "2", "the hammer is spent")
assert(brisko.pieces() == 2, "the 2 is gone and the 3 placed")
assert(brisko.number "Game/Board/Pieces/#2" == 3)
