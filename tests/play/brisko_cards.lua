-- Day one of the cards and gifts: buy a card and claim it, recharge, and claim a welfare gift once.
local brisko = require "brisko_common"

brisko.to_menu()
wait(1.6)
tap "Menu/HelpButton"  -- The rules, on asking.
wait_until("NewHand/Window/Go", 5)
brisko.look "menu-rules"
tap "NewHand/Window/Go"
wait(0.3)
assert(not visible "NewHand/Window")
tap "Menu/Options/CardsButton"
wait_until("Cards/Window/Silver/Button", 5)
wait(0.3)
assert(text "Cards/Window/Silver/Button/Text" == "$4.99", text "Cards/Window/Silver/Button/Text")
brisko.look "cards"
tap "Cards/Window/Silver/Button"
wait_until("Got/Window/Ok", 5)
assert(text "Got/Window/Items/Item0/Name" == "Silver card")
tap "Got/Window/Ok"
wait_until(function() return text "Cards/Window/Silver/Days" == "Day(s) Remain:30" end, 5)
assert(text "Cards/Window/Silver/Button/Text" == "Claim")
tap "Cards/Window/Silver/Button"
wait_until("Got/Window/Ok", 5)
assert(#children "Got/Window/Items" == 2, "the silver card's two rewards")
assert(text "Got/Window/Items/Item0/Count" == "×30")
brisko.look "card-got"
tap "Got/Window/Ok"
wait_until(function() return text "Cards/Window/Silver/Button/Text" == "Claimed" end, 5)
assert(text "Menu/Diamonds/Text" == "30", "the card's diamonds: " .. text "Menu/Diamonds/Text")
tap "Cards/Window/Silver/Button"  -- A second claim the same day is refused.
wait(0.5)
assert(text "Menu/Diamonds/Text" == "30")
tap "Cards/Window/Close"
wait(1.6)

tap "Menu/Diamonds"  -- Straight to the diamonds.
wait_until("Shop/Window/Recharge/Viewport/Content/Item5/Buy", 5)
tap "Shop/Window/Recharge/Viewport/Content/Item5/Buy"
wait_until(function() return text "Menu/Diamonds/Text" == "680" end, 5)
tap "Got/Window/Ok"
tap "Shop/Window/Close"
wait(1.6)

tap "Menu/Options/WelfareButton"
wait_until("Welfare/Window/List/Viewport/Content/Package1/Claim", 5)
assert(text "Welfare/Window/Recharged" == "Recharged: 650")
brisko.look "welfare"
tap "Welfare/Window/List/Viewport/Content/Package1/Claim"
wait_until("Welfare/Window/List/Viewport/Content/Package1/Claimed", 5)
assert(text "Menu/Props/Hammers/Count" == "2")
assert(not visible "Menu/Tips/TextTips/Box", "a claim shows itself on its package, with no tip")
tap "Welfare/Window/List/Viewport/Content/Package3/Claim"
wait(1)
assert(visible "Welfare/Window/List/Viewport/Content/Package3/Claim", "too few recharged diamonds")
assert(text "Menu/Tips/TextTips/Box/Text" == "Not up to the quantity of recharged diamonds", text "Menu/Tips/TextTips/Box/Text")
