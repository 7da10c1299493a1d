-- A first start: the tutorial teaches the two taps, refuses the early ones and the close button, and ends on the
-- home screen; then every pop-up of the home screen opens and closes.

local common = require "jovara_common"
local TUTORIAL = "GuildPanel/Container/Content/ChessContent/"

wait_until("GuildPanel", 10)
common.look("tutorial")
tap("GuildPanel/Container/ReturnBtn")
tap(TUTORIAL .. "Slot11/ChessItem(Clone)")
wait(0.1)
assert(text("GuildPanel/Container/Hint/Text"):find("1"), "the tutorial moved on before its first tap")
tap(TUTORIAL .. "Slot01/ChessItem(Clone)")
tap(TUTORIAL .. "Slot01/ChessItem(Clone)")
wait(0.1)
assert(text(TUTORIAL .. "Slot01/ChessItem(Clone)/Num") == "2", "the first tap counted twice")
wait(1.2)
assert(text(TUTORIAL .. "Slot21/ChessItem(Clone)/Num") == "2")
common.look("tutorial-second")
tap(TUTORIAL .. "Slot11/ChessItem(Clone)")
wait(0.5)
common.look("tutorial-end")
wait_until("LoginPanel", 5)
assert(not visible("GuildPanel"))
common.look("home")

local doors = {
  { "ShopBtn", "ShopPanel", "ShopPanel/Container/Content/CloseBtn" },
  { "CardBtn", "MonthlyCardPanel", "MonthlyCardPanel/Container/Background/CloseBtn" },
  { "GiftBtn", "ActivityPanel", "ActivityPanel/Container/Content/CloseBtn" },
  { "PotionBtn", "ResurgencePanel", "ResurgencePanel/Window/Close" },
}
for _, door in ipairs(doors) do
  tap("LoginPanel/Doors/" .. door[1])
  wait_until(door[2], 2)
  common.look(door[2])
  if door[2] == "ShopPanel" then
    tap("ShopPanel/Container/Content/ToggleGroup/PropOff")
    common.look("ShopPanel-props")
  end
  tap(door[3])
  wait(0.2)
  assert(not visible(door[2]), door[2] .. " does not close")
end
assert(#children("PopPanel") == 0, "pop-ups stay open: " .. table.concat(children("PopPanel"), ", "))
tap("LoginPanel/Doors/GuideBtn")
wait_until("GuildPanel", 2)
assert(text(TUTORIAL .. "Slot01/ChessItem(Clone)/Num") == "1", "the tutorial opened again where it ended")
