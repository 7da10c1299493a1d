-- With the bomb armed, a press beside the pieces brings the prop bar back, while the bomb stays armed and its mode
-- stays shown; both can be reached, and the bomb still blasts.
local brisko = require "brisko_common"

brisko.to_menu()
brisko.start()
tap "Game/Props/BombProp"
wait(0.1)
assert(visible "Game/BombMode" and not visible "Game/Props", "the bomb's mode in the place of the prop bar")
tap "Game/Board/Cells/#1"  -- A corner, far from the pieces.
wait(0.1)
assert(visible "Game/BombMode", "the bomb stays armed")
for _, path in ipairs({ "Game/Props/Hammer", "Game/Props/BombProp", "Game/Props/Refresh", "Game/BombMode/Banner/Cancel" }) do
  assert(seen(path), path .. " shows, uncovered")
end
brisko.look "bomb-and-bar"
tap "Game/Props/Hammer"  -- The hammer from the bar takes the bomb's place.
wait(0.1)
assert(visible "Game/HammerMode" and not visible "Game/BombMode" and not visible "Game/Props", "the hammer's mode alone")
tap "Game/HammerMode/Banner/Cancel"
wait(0.1)
assert(not visible "Game/HammerMode" and visible "Game/Props", "the bar is back")
tap "Game/Props/BombProp"
wait(0.1)
tap "Game/Board/Pieces/#2"  -- The 2 beside the frame.
wait(1.7)
assert(text "Game/Props/BombProp/Count/Text" == "2", "the bomb is spent")
assert(not visible "Game/BombMode" and visible "Game/Props")
