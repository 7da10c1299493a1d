-- A revive, and the app closed right after it: the game comes back revived, not at the revive window.
local brisko = require "brisko_common"

brisko.to_menu()
brisko.start()
wait_until("Revive/Window/Use", 10)
tap "Revive/Window/Use"
wait(0.2)
restart()
brisko.to_menu()
assert(text "Menu/Play/Text" == "Continue")
brisko.start()
wait(3)
assert(not visible "Revive/Window" and not visible "GameOverTip", "the game goes on")
assert(brisko.pieces() == 0, "the revive cleared the board")
