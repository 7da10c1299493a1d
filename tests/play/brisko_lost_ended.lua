-- The losing move of a game without revives left, and the app closed at the game-over tip: the game is over.
local brisko = require "brisko_common"

brisko.to_menu()
brisko.start()
swipe("Game/Board/PlacedFrame", 120, 0)
wait(0.5)
assert(visible "GameOverTip")
restart()
brisko.to_menu()
assert(text "Menu/Play/Text" == "Play")
