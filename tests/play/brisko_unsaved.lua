-- A game whose save cannot be written, left for the menu: there is no game to continue.
local brisko = require "brisko_common"

brisko.to_menu()
brisko.start()
brisko.place(1)
brisko.place(2)
tap "Game/PauseButton"
wait_until("Pause/Window/Home", 5)
tap "Pause/Window/Home"
brisko.to_menu()
assert(text "Menu/Play/Text" == "Play")
