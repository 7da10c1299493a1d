-- A merge that wins a score band's prop, and the app closed while its window is open: the game comes back with the
-- merge made, so that the same placement cannot win the prop a second time.
local brisko = require "brisko_common"

local function props()
  return tonumber(text "Game/Props/Hammer/Count/Text") + tonumber(text "Game/Props/Refresh/Count/Text")
end

brisko.to_menu()
brisko.start()
assert(brisko.score() == 295 and brisko.pieces() == 3, "the saved game")
local before = props()
swipe("Game/Board/PlacedFrame", 120, 0)  -- The 2 goes between two 2s, and the merge passes 300.
wait(0.2)
assert(visible "Reward/Window", "the band's prop is won")
assert(props() == before + 1)
restart()
brisko.to_menu()
brisko.start()
assert(props() == before + 1, "the prop is kept")
assert(brisko.score() > 300, "the merge that won it is kept: " .. brisko.score())
assert(brisko.pieces() == 2 and not visible "Reward/Window", "the merged board")
