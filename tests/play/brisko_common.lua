-- Helpers of the Brisko runs.
local brisko = {}

local DIRECTIONS = { { 120, 0 }, { 60, 104 }, { -60, 104 }, { -120, 0 }, { -60, -104 }, { 60, -104 } }

function brisko.score()
  return tonumber(text "Game/Score/Value")
end

function brisko.pieces()
  return #children "Game/Board/Pieces"
end

function brisko.number(path)
  return tonumber(text(path .. "/Num"))
end

-- Closes the window of props won, which holds the board while it is open.
function brisko.take_rewards()
  if visible "Reward/Window" then
    brisko.rewards = (brisko.rewards or 0) + 1
    local items = children "Reward/Window/Items"
    assert(#items == 1 or #items == 2, "one item for each prop won: " .. table.concat(items, ", "))
    for _, item in ipairs(items) do
      local name = text("Reward/Window/Items/" .. item .. "/Name")
      assert(name == "Hammer" or name == "Refresh" or name == "Bomb", "a prop won: " .. name)
    end
    if brisko.rewards == 1 then brisko.look "reward" end
    tap "Reward/Window/Take"
    wait(0.3)
  end
end

-- One placement towards direction 1 to 6 (right, then counter-clockwise); waits for its effects.
function brisko.place(direction)
  brisko.take_rewards()
  local d = DIRECTIONS[direction]
  swipe("Game/Board", d[1], d[2])
  wait(1.3)
end

-- Swipes at random until the board says no room is left, or `limit` placements.
function brisko.play_until_over(limit)
  for _ = 1, limit do
    if visible "GameOverTip" or visible "Revive/Window" or visible "Settle/Window" then return true end
    brisko.place(math.random(1, 6))
  end
  return visible "GameOverTip" or visible "Revive/Window" or visible "Settle/Window"
end

-- Enters the board from the menu, reading the rules on a first game.
function brisko.start()
  tap "Menu/Play"
  wait_until("Game/Board/Pieces", 30)
  wait(0.5)
  brisko.read_rules = visible "NewHand/Window"
  if brisko.read_rules then
    brisko.look "tutorial"
    tap "NewHand/Window/Go"
    wait(0.3)
  end
end

function brisko.to_menu()
  wait_until("Menu/Play", 30)
end

-- Closes the app and starts it again, back on the board.
function brisko.again()
  restart()
  brisko.to_menu()
  brisko.start()
end

-- Every text fits, and none stands under a notch; with SCREENSHOTS set, the screen is kept there.
function brisko.look(screen)
  local clipped = clipped_texts()
  assert(#clipped == 0, screen .. " clips " .. table.concat(clipped, ", "))
  local hidden = under_notch()
  assert(#hidden == 0, screen .. " has under the notch " .. table.concat(hidden, ", "))
  local folder = os.getenv("SCREENSHOTS")
  if folder then screenshot(("%s/brisko-%s.png"):format(folder, screen)) end
end

return brisko
