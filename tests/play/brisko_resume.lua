-- After a restart, the running game comes back as it was left; then a placement goes on from there.
local brisko = require "brisko_common"

brisko.to_menu()
assert(text "Menu/Play/Text" == "Continue", "the saved game waits")
wait(0.2)  -- The counters show the record a few frames after the menu opens.
local best = text "Menu/Best/Score"
brisko.start()
assert(not brisko.read_rules, "the rules open by themselves only in the first game")
assert(brisko.pieces() > 1, "the saved pieces are back")
assert(text "Game/Score/Value" == best, "the saved score is back: " .. text "Game/Score/Value" .. " against " .. best)
brisko.look "resumed"
local before = brisko.pieces()
for direction = 1, 6 do brisko.place(direction) end
assert(brisko.pieces() ~= before or brisko.score() > tonumber(best), "play goes on")
