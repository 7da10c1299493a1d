-- The refresh tapped twice in a row, and once right after a placement: a tap while the queue still moves drops
-- nothing and costs nothing.
local brisko = require "brisko_common"

-- The display pieces change places as the queue moves; after a start the first stands first.
local function first() return text "Game/Queue/FiveCornerPrefab1/Num" end
local function refreshes() return text "Game/Props/Refresh/Count/Text" end
brisko.to_menu()
brisko.start()
assert(first() == "2" and refreshes() == "3", "the saved queue and props")
tap "Game/Props/Refresh"
wait(0.1)
tap "Game/Props/Refresh"  -- The queue is still on its way from the first.
wait(1)
assert(refreshes() == "2", "one refresh spent: " .. refreshes())
brisko.again()
assert(first() == "3" and refreshes() == "2", "one number dropped: " .. first())

swipe("Game/Board/PlacedFrame", 120, 0)  -- Places the 3 beside the 1.
tap "Game/Props/Refresh"
wait(1.3)
assert(brisko.pieces() == 2, "the placement")
assert(refreshes() == "2", "the tap during the queue's move is refused: " .. refreshes())
brisko.again()
assert(first() == "4" and refreshes() == "2", "the queue after the placement alone: " .. first())
tap "Game/Props/Refresh"
wait(0.6)
assert(refreshes() == "1", "a refresh on a queue at rest works: " .. refreshes())
