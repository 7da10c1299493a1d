-- Three days later, by the date service: the silver card has used up three days and may be claimed again, once; the
-- first menu of the day gives another free revive, and the claimed gift stays claimed.
local brisko = require "brisko_common"

brisko.to_menu()
wait_until(function() return text "Menu/Revives/Text" == "2" end, 5)
wait(1.6)
tap "Menu/Options/CardsButton"
wait_until(function() return text "Cards/Window/Silver/Days" == "Day(s) Remain:27" end, 5)
assert(text "Cards/Window/Silver/Button/Text" == "Claim", text "Cards/Window/Silver/Button/Text")
assert(text "Cards/Window/Gold/Button/Text" == "$9.99")
local diamonds = tonumber(text "Menu/Diamonds/Text")
tap "Cards/Window/Silver/Button"
wait_until("Got/Window/Ok", 5)
tap "Got/Window/Ok"
wait_until(function() return text "Cards/Window/Silver/Button/Text" == "Claimed" end, 5)
tap "Cards/Window/Silver/Button"  -- Once a day.
wait(1)
assert(tonumber(text "Menu/Diamonds/Text") == diamonds + 30, "claimed once: " .. text "Menu/Diamonds/Text")
tap "Cards/Window/Close"
wait(0.5)
tap "Menu/Options/WelfareButton"
wait_until("Welfare/Window/List/Viewport/Content/Package1/Claimed", 5)
assert(not visible "Welfare/Window/List/Viewport/Content/Package1/Claim")
