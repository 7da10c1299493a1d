-- Starts and waits for the menu.
local brisko = require "brisko_common"

brisko.to_menu()
wait(0.3)
