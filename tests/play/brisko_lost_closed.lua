-- The losing move, and the app closed at the game-over tip: the game comes back lost, at its revive window, and once
-- given up it does not come back at all.
local brisko = require "brisko_common"

brisko.to_menu()
brisko.start()
swipe("Game/Board/PlacedFrame", 120, 0)  -- Into the corner, whose neighbours are all taken.
wait(0.5)
assert(visible "GameOverTip")
restart()
brisko.to_menu()
assert(text "Menu/Play/Text" == "Continue")
brisko.start()
wait_until("Revive/Window/GiveUp", 5)
assert(brisko.pieces() == 4, "the board of the loss")
tap "Revive/Window/GiveUp"
wait_until("Settle/Window", 5)
restart()
brisko.to_menu()
assert(text "Menu/Play/Text" == "Play", "a game given up is over")
