-- The bomb pressed on a piece that a blast takes away within the bomb's half second: nothing blasts, nothing is spent,
-- and the bomb can be cancelled, the other props used.
local brisko = require "brisko_common"

brisko.to_menu()
brisko.start()
assert(brisko.pieces() == 4, "the saved board")
local victim = point "Game/Board/Pieces/#4"
swipe("Game/Board", 120, 0)  -- The 7 goes between two 7s: they make an 8, whose blast takes its neighbours 1.6 s on.
wait(0.85)  -- The tap takes 0.3 s more.
tap "Game/Props/BombProp"
press(victim)  -- Its half second ends after the blast.
release()
wait(1)
assert(brisko.pieces() == 0, "the 8 took its neighbours")
assert(visible "Game/BombMode", "the bomb stays armed")
tap "Game/BombMode/Banner/Cancel"
wait(0.2)
assert(not visible "Game/BombMode" and visible "Game/Props", "the bomb can be cancelled")
assert(text "Game/Props/BombProp/Count/Text" == "3", "the bomb is not spent")
tap "Game/Props/Refresh"
assert(text "Game/Props/Refresh/Count/Text" == "2", "the other props work")
