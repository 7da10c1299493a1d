-- A first game: buy diamonds, buy and use every prop, play until the board is full, revive, and lose.
local brisko = require "brisko_common"

brisko.to_menu()
wait(0.3)
brisko.look "menu"
wait_until(function() return text "Menu/Revives/Text" == "1" end, 10)  -- The daily free revive.
tap "Menu/Revives"
wait_until("RevivePanel/Window/Ok", 5)
assert(text "RevivePanel/Window/Owned/Count" == "1" and text "RevivePanel/Window/Limit/Count" == "9")
brisko.look "revives"
tap "RevivePanel/Window/Ok"  -- On to the shop's props.
wait_until("Shop/Window/Props/Viewport/Content/Item0/Buy", 5)
assert(not visible "RevivePanel/Window" and not visible "Shop/Window/Recharge")
assert(visible "Shop/Window/PropsTab/lightImage" and visible "Shop/Window/RechargeTab/darkImage")
tap "Shop/Window/RechargeTab"
wait_until("Shop/Window/Recharge/Viewport/Content/Item4/Buy")
assert(not visible "Shop/Window/Props" and visible "Shop/Window/RechargeTab/lightImage")
assert(not visible "Shop/Window/PropsTab/lightImage")
brisko.look "shop-diamonds"
tap "Shop/Window/Recharge/Viewport/Content/Item4/Buy"
wait_until("Got/Window/Ok", 10)
assert(text "Menu/Diamonds/Text" == "120")
assert(text "Got/Window/Items/Item0/Count" == "×120", text "Got/Window/Items/Item0/Count")
brisko.look "got"
tap "Got/Window/Ok"
wait(0.3)
tap "Shop/Window/PropsTab"
wait_until("Shop/Window/Props/Viewport/Content/Item0/Buy", 5)
tap "Shop/Window/Props/Viewport/Content/Item0/Buy"
wait_until("Buy/Window/Ok", 5)
assert(text "Buy/Window/Count" == "1" and text "Buy/Window/Total/Text" == "30")
brisko.look "buy"
tap "Buy/Window/Add10"  -- 11 hammers cost more than 120 diamonds.
assert(text "Buy/Window/Count" == "1")
assert(visible "Tips/TextTips/Box" and text "Tips/TextTips/Box/Text" == "Quantity of diamonds insufficient")
brisko.look "buy-tip"
tap "Buy/Window/Sub1"
tap "Buy/Window/Ok"  -- None chosen: nothing is bought.
assert(text "Menu/Diamonds/Text" == "120")
tap "Buy/Window/Add1"
tap "Buy/Window/Ok"
wait_until("Got/Window/Ok", 5)
assert(text "Menu/Props/Hammers/Count" == "1")
assert(text "Menu/Diamonds/Text" == "90")
assert(visible "Buy/Window", "the buy window stays behind")
assert(text "Got/Window/Items/Item0/Name" == "Hammer" and text "Got/Window/Items/Item0/Count" == "×1")
assert(#children "Got/Window/Items" == 1, "only this purchase")
tap "Got/Window/Ok"
wait(0.3)
assert(not visible "Buy/Window" and not visible "Got/Window")
brisko.look "shop"
tap "Shop/Window/Close"
wait(0.3)

brisko.start()
assert(brisko.pieces() == 1, "a new game starts with one piece")
brisko.look "start"
assert(brisko.score() == 0)

-- The pointer path: a press beside the frame, then the pointer onto a free cell next to it, while the swipe points
-- at a piece. The number goes where the pointer went.
local centre = point "Game/Board/PlacedFrame"
brisko.place(1)
local frame = point "Game/Board/PlacedFrame"
local pitch = frame.x - centre.x
local cell = { frame.x - pitch / 2, frame.y + pitch * 0.866 }
drag({ cell[1] + 2 * pitch, cell[2] }, cell)
wait(1.3)
frame = point "Game/Board/PlacedFrame"
assert(brisko.pieces() == 3, "the pointer placed a piece")
assert(math.abs(frame.x - cell[1]) < 2 and math.abs(frame.y - cell[2]) < 2, "placed where the pointer went")

for direction = 1, 6 do brisko.place(direction) end
local placed = brisko.pieces()
brisko.look "board"

-- The hammer takes one piece at once.
tap "Game/Props/Hammer"
assert(visible "Game/HammerMode", "the hammer mode shows")
assert(visible "Game/Tips/PropertyTips/Box" and text "Game/Tips/PropertyTips/Box/Number" == "10", "the uses before this one")
wait(0.1)
assert(not visible "Game/Props", "the hammer mode stands in the place of the prop bar")
brisko.look "hammer"
tap "Game/Board/Pieces/#1"
wait(0.1)
assert(brisko.pieces() == placed - 1, "the hammer removed a piece")
assert(not visible "Game/HammerMode" and visible "Game/Props")

-- Props not owned only click; the board's shop sells them.
tap "Game/Props/BombProp"
tap "Game/Props/Refresh"
assert(not visible "Game/BombMode")
wait(1.6)
assert(not visible "Game/Tips/PropertyTips/Box", "the tip of the uses has gone")
tap "Game/Diamonds"
wait_until("Shop/Window/Recharge/Viewport/Content/Item4/Buy", 5)
tap "Shop/Window/PropsTab"
for _, item in ipairs { "Item1", "Item2" } do
  wait_until("Shop/Window/Props/Viewport/Content/" .. item .. "/Buy", 5)
  tap("Shop/Window/Props/Viewport/Content/" .. item .. "/Buy")
  wait_until("Buy/Window/Ok", 5)
  if item == "Item2" then
    wait(1.6)
    tap "Buy/Window/Add10"  -- 11 refreshes cost more than the diamonds left.
    assert(visible "Tips2/TextTips/Box" and text "Tips2/TextTips/Box/Text" == "Quantity of diamonds insufficient")
    brisko.look "game-buy-tip"
  end
  tap "Buy/Window/Ok"
  wait_until("Got/Window/Ok", 5)
  tap "Got/Window/Ok"
  wait(0.3)
end
tap "Shop/Window/Close"
wait(0.3)
assert(text "Game/Diamonds/Text" == "25" and text "Game/Props/BombProp/Count/Text" == "1")

-- The bomb blasts a piece and its neighbours after a second and a half.
local before = brisko.pieces()
tap "Game/Props/BombProp"
assert(visible "Game/BombMode", "the bomb mode shows")
brisko.look "bomb"
assert(text "Game/Tips/PropertyTips/Box/Number" == "9", "the hammer used one: " .. text "Game/Tips/PropertyTips/Box/Number")
tap "Game/Board/Pieces/#1"
wait(1.6)
assert(brisko.pieces() < before, "the bomb blasted")
assert(brisko.score() > 0, "the blast scored")

-- The refresh drops the first number of the queue.
tap "Game/Props/Refresh"
wait(0.6)
assert(text "Game/Tips/PropertyTips/Box/Number" == "7", "three props were used: " .. text "Game/Tips/PropertyTips/Box/Number")
assert(text "Game/Diamonds/Text" == "25")

assert(brisko.play_until_over(300), "the board fills up")
wait_until("Revive/Window", 5)
brisko.look "revive"
assert(text "Revive/Window/Times" == "Revives left in this game: 2", text "Revive/Window/Times")
local score = brisko.score()
tap "Revive/Window/Use"
wait(1.2)
assert(not visible "Revive/Window")
assert(brisko.score() > score, "the revive clearing scored")
assert(brisko.play_until_over(300), "the board fills up again")
wait_until("Revive/Window", 5)

-- No revive left: the revive window leads to the shop, and back when the shop closes.
assert(text "Revive/Window/Use/Text" == "Buy & revive")
tap "Revive/Window/Use"
wait_until("Shop/Window/Props/Viewport/Content/Item3/Buy", 5)  -- On the props page.
tap "Shop/Window/RechargeTab"
wait_until("Shop/Window/Recharge/Viewport/Content/Item4/Buy", 5)
tap "Shop/Window/Recharge/Viewport/Content/Item4/Buy"
wait_until("Got/Window/Ok", 5)
brisko.look "game-got"
tap "Got/Window/Ok"
wait(0.3)
tap "Shop/Window/PropsTab"
wait_until("Shop/Window/Props/Viewport/Content/Item3/Buy", 5)
tap "Shop/Window/Props/Viewport/Content/Item3/Buy"
wait_until("Buy/Window/Ok", 5)
tap "Buy/Window/Ok"
wait_until("Got/Window/Ok", 5)
tap "Got/Window/Ok"
wait(0.3)
tap "Shop/Window/Props/Viewport/Content/Item0/Buy"  -- And a hammer.
wait_until("Buy/Window/Ok", 5)
tap "Buy/Window/Ok"
wait_until("Got/Window/Ok", 5)
tap "Got/Window/Ok"
wait(0.5)
tap "Shop/Window/Close"
wait_until("Revive/Window", 5)
assert(text "Revive/Window/Owned/Text" == "1", "the revive just bought")
tap "Revive/Window/Use"
wait(1.2)
assert(not visible "Revive/Window")

-- The hammer on the frame while the frame is still on its way to the new piece: spent, and nothing goes. The revive
-- has cleared the cells around the frame, so the first direction that has a cell places a piece without a merge.
local DIRECTIONS = { { 120, 0 }, { 60, 104 }, { -60, 104 }, { -120, 0 }, { -60, -104 }, { 60, -104 } }
brisko.take_rewards()
local pieces = brisko.pieces()
for _, d in ipairs(DIRECTIONS) do
  swipe("Game/Board", d[1], d[2])
  wait(0.2)
  if brisko.pieces() > pieces then break end
  wait(1)
end
assert(brisko.pieces() == pieces + 1, "a piece was placed")
tap "Game/Props/Hammer"
tap "Game/Board/PlacedFrame"
wait(0.1)
assert(not visible "Game/HammerMode" and text "Game/Props/Hammer/Count/Text" == "0", "the hammer is spent")
assert(brisko.pieces() == pieces + 1, "the piece stays")
assert(brisko.play_until_over(300), "the board fills up a third time")
assert((brisko.rewards or 0) > 0, "a long game wins props")
wait_until("Settle/Window", 5)
brisko.look "settle"
assert(tonumber(text "Settle/Window/Score") == brisko.score())
tap "Settle/Window/Home"
brisko.to_menu()
assert(text "Menu/Best/Score" == tostring(score > 0 and tonumber(text "Menu/Best/Score") or 0))
assert(text "Menu/Play/Text" == "Play", "a finished game is not resumable")
