-- Buys a hammer for diamonds in the menu's shop.
local brisko = require "brisko_common"

brisko.to_menu()
wait(0.3)
tap "Menu/Diamonds"
wait_until("Shop/Window/PropsTab", 5)
tap "Shop/Window/PropsTab"
wait_until("Shop/Window/Props/Viewport/Content/Item0/Buy", 5)
tap "Shop/Window/Props/Viewport/Content/Item0/Buy"
wait_until("Buy/Window/Ok", 5)
tap "Buy/Window/Ok"
wait_until("Got/Window/Ok", 5)
assert(text "Menu/Props/Hammers/Count" == "4")
