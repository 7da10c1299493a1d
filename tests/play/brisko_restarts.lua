-- Plays against the board: second swipes during merges, chains and blasts, props in the middle of them, revives and
-- new games, with the app closed and started again now and then. After a close in a calm moment the board, the score,
-- the props and the queue come back as they were.
local brisko = require "brisko_common"
local DIRS = { { 120, 0 }, { 60, 104 }, { -60, 104 }, { -120, 0 }, { -60, -104 }, { 60, -104 } }

local function state()
  local s = { pieces = brisko.pieces(), score = text "Game/Score/Value" }
  if visible "Game/Props" then
    s.props = text "Game/Props/Hammer/Count/Text" .. "/" .. text "Game/Props/BombProp/Count/Text" .. "/" .. text "Game/Props/Refresh/Count/Text"
  end
  local q = {}
  for i = 1, 3 do q[#q + 1] = text("Game/Queue/FiveCornerPrefab" .. i .. "/Num") end
  table.sort(q)
  s.queue = table.concat(q, ",")
  return s
end

local function enter()
  brisko.to_menu()
  wait(0.3)
  brisko.start()
  wait(0.5)
end

local function random_piece()
  local n = brisko.pieces()
  if n == 0 then return nil end
  return "Game/Board/Pieces/#" .. math.random(1, n)
end

local function act()
  brisko.take_rewards()
  local r = math.random(1, 10)
  local d = DIRS[math.random(1, 6)]
  if r <= 4 then
    swipe("Game/Board/PlacedFrame", d[1], d[2])
    wait(math.random() * 0.8)
    if math.random() < 0.5 then local e = DIRS[math.random(1, 6)]; swipe("Game/Board/PlacedFrame", e[1], e[2]) end
  elseif r <= 6 and visible "Game/Props/Hammer" then
    swipe("Game/Board/PlacedFrame", d[1], d[2])
    wait(math.random() * 0.6)
    tap "Game/Props/Hammer"
    local p = random_piece()
    if p and visible(p) then tap(p) end
  elseif r <= 8 and visible "Game/Props/BombProp" then
    swipe("Game/Board/PlacedFrame", d[1], d[2])
    wait(math.random() * 0.3)
    tap "Game/Props/BombProp"
    local p = random_piece()
    if p and visible(p) then press(p); release() end
    wait(math.random() * 0.6)
    if visible "Game/BombMode/Banner/Cancel" then tap "Game/BombMode/Banner/Cancel" end
  elseif visible "Game/Props/Refresh" then
    tap "Game/Props/Refresh"
  end
end

enter()
for round = 1, 40 do
  if visible "Revive/Window/Use" then
    if math.random() < 0.6 then tap "Revive/Window/Use" else tap "Revive/Window/GiveUp" end
    wait(0.5)
  end
  if visible "Settle/Window/Again" then tap "Settle/Window/Again"; wait(1.5) end
  if visible "Shop/Window" then tap "Shop/Window/Close"; wait(0.5) end
  if visible "Game/Board" and not visible "GameOverTip" and not visible "Revive/Window" and not visible "Settle/Window" then act() else wait(0.4) end
  if math.random() < 0.3 then
    local settled = math.random() < 0.6
    if settled then wait(2.5); brisko.take_rewards(); wait(0.3) end
    local before = visible "Game/Board" and not visible "Revive/Window" and not visible "Settle/Window" and not visible "GameOverTip" and state()
    restart()
    enter()
    if settled and before and visible "Game/Board" and not visible "Revive/Window" then
      wait(0.2)
      local after = state()
      for k, v in pairs(before) do
        if after[k] ~= v then error(("round %d: %s was %s before the restart and %s after"):format(round, k, tostring(v), tostring(after[k]))) end
      end
    end
  end
end
