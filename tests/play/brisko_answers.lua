-- The store's answers by hand, with an SDK that never answers by itself: late, twice, a failure and then a success, a
-- second pack tapped before the first is answered, and an answer after a restart. Every tap sends its purchase; a
-- success credits the one sent last, once, and any failure forgets it. The run starts with a saved game that waits at
-- its revive window with no revive left, whose shop is the board's.
local brisko = require "brisko_common"

local store = require "store_answers"
local answer, orders = store.answer, store.orders
local function diamonds() return tonumber(text "Menu/Diamonds/Text") end
local PACK = "Shop/Window/Recharge/Viewport/Content/Item%d/Buy"

brisko.to_menu()
wait(1.6)
answer(1)  -- Nothing was bought.
assert(diamonds() == 0 and not visible "Got/Window")

-- Two packs tapped in turn are both sent; the success is for the second.
tap "Menu/Diamonds"
wait_until(PACK:format(4), 5)
store.tap_both(PACK:format(4), PACK:format(5))
assert(diamonds() == 0 and not visible "Got/Window", "a pack came before the store answered")
answer(1)
wait_until("Got/Window/Ok", 5)
assert(diamonds() == 650, "diamonds " .. diamonds())
tap "Got/Window/Ok"
wait(0.3)
answer(1)  -- Again.
assert(diamonds() == 650 and not visible "Got/Window")

-- A failure forgets the pack: the success that follows it credits nothing.
tap(PACK:format(4))
answer(2)
answer(1)
assert(diamonds() == 650 and not visible "Got/Window", "diamonds " .. diamonds())

-- A pack whose answer comes after the app has closed is not known to the new start.
tap(PACK:format(4))
wait(0.3)
restart()
brisko.to_menu()
wait(1.6)
answer(1)
assert(diamonds() == 650, "diamonds " .. diamonds())

-- A pack answered while the welfare window shows: the window counts it among the recharged diamonds at once.
tap "Menu/Diamonds"
wait_until(PACK:format(4), 5)
tap(PACK:format(4))
wait(0.3)
tap "Shop/Window/Close"
wait(0.3)
tap "Menu/Options/WelfareButton"
wait_until("Welfare/Window/Recharged", 5)
wait(0.3)
assert(text "Welfare/Window/Recharged" == "Recharged: 650", text "Welfare/Window/Recharged")
answer(1)
wait_until("Got/Window/Ok", 5)
assert(text "Welfare/Window/Recharged" == "Recharged: 770", text "Welfare/Window/Recharged")
tap "Got/Window/Ok"
wait(0.3)
tap "Welfare/Window/Close"
wait(0.3)

-- A card, answered after its panel has closed.
tap "Menu/Options/CardsButton"
wait_until("Cards/Window/Silver/Button", 5)
wait(0.3)
tap "Cards/Window/Silver/Button"
wait(0.3)
tap "Cards/Window/Close"
wait(0.3)
answer(1)
wait_until("Got/Window/Ok", 5)
assert(text "Got/Window/Items/Item0/Name" == "Silver card")
tap "Got/Window/Ok"
wait(1.6)

-- The board's shop sells through the store as the menu's does.
brisko.start()
wait_until("Revive/Window/Use", 10)
tap "Revive/Window/Use"
wait_until("Shop/Window/RechargeTab", 5)
tap "Shop/Window/RechargeTab"
wait_until(PACK:format(4), 5)
local before = orders()
tap(PACK:format(4))
wait(0.5)
assert(orders() == before + 1 and not visible "Got/Window", "the board's shop gave a pack without the store")
answer(1)
wait_until("Got/Window/Ok", 5)
assert(text "Got/Window/Items/Item0/Count" == "×120", text "Got/Window/Items/Item0/Count")
brisko.look "game-got-answered"
tap "Got/Window/Ok"
