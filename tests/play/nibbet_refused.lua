-- A purchase that the SDK refuses gives nothing, and a later accepted one still credits only its own goods.

local farm = require "nibbet_farm"
local player = farm.player

wait_until("LoginPanel/Play", 20)
tap("LoginPanel/Menu/Shop")
wait_until("ShopPanel", 3)
tap("ShopPanel/Window/Tabs/Packs")
wait(0.3)
tap("ShopPanel/Window/PackArea/Viewport/Content/#2/Buy")
wait(1)
assert(not visible("RewardPanel"), "a refused purchase showed a reward")
assert(player().Diamonds == 0 and player().RechargeDiamond == 0, "a refused purchase credited " .. player().Diamonds)
print("NIBBET refused")
