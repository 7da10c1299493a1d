-- Places a few pieces and leaves the board with the game still running: the game is to come back after a restart.
local brisko = require "brisko_common"

brisko.to_menu()
assert(text "Menu/Play/Text" == "Play")
tap "Menu/Play"  -- A tap takes 0.3 s from press to release.
tap "Menu/Play"
wait(0.3)
assert(visible "Menu/Play", "a second tap starts the half second again")
brisko.start()
for _, direction in ipairs({ 1, 2, 3, 4, 5, 6, 1, 1 }) do brisko.place(direction) end
assert(brisko.pieces() > 1)
tap "Game/PauseButton"
wait_until("Pause/Window/Home", 5)
brisko.look "pause"
tap "Pause/Window/HelpButton"
wait(0.1)
assert(visible "NewHand/Window", "the rules open from the pause window")
tap "NewHand/Window/Go"
wait(0.1)
assert(visible "Pause/Window" and not visible "NewHand/Window")
tap "Pause/Window/MusicButton"
wait(0.1)
assert(visible "Pause/Window/MusicButton/NoMusic", "the music is off")
tap "Pause/Window/MusicButton"
wait(0.1)
assert(not visible "Pause/Window/MusicButton/NoMusic")
tap "Pause/Window/MusicButton"  -- Off again, for the menu to show.
tap "Pause/Window/Home"
brisko.to_menu()
assert(text "Menu/Play/Text" == "Continue", "the running game can be continued")
wait(0.2)
assert(visible "Menu/MusicButton/NoMusic", "the menu shows the music that the board switched off")
tap "Menu/MusicButton"
wait(0.1)
assert(not visible "Menu/MusicButton/NoMusic", "the music is on again")
