-- Forty days after the purchase the silver card has run out: it is for sale again and cannot be claimed.
local brisko = require "brisko_common"

brisko.to_menu()
wait(1.6)
tap "Menu/Options/CardsButton"
wait_until(function() return text "Cards/Window/Silver/Button/Text" == "$4.99" end, 5)
assert(text "Cards/Window/Silver/Days" == "Day(s) Remain:0", text "Cards/Window/Silver/Days")
