-- Days later: the card still runs and the claimed gift stays claimed. The day count of the card and the daily revive
-- follow the time service, which the local back end answers from the machine's clock; they are tested on plain data.
local brisko = require "brisko_common"

brisko.to_menu()
wait(1.6)
tap "Menu/Options/CardsButton"
wait(1)
assert(text "Cards/Window/Silver/Days":match("days left"), "the card still runs")
assert(text "Cards/Window/Gold/Button/Text" == "$9.99")
tap "Cards/Window/Close"
wait(0.5)
tap "Menu/Options/WelfareButton"
wait_until("Welfare/Window/List/Viewport/Content/Package1/Claimed", 5)
assert(not visible "Welfare/Window/List/Viewport/Content/Package1/Claim")
