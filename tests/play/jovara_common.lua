-- What the merge game's driven runs share: reading the board from its pieces, finding a tap that merges or one that
-- does not, and looking at each screen.

local common = {}

local BOARD = "MainPanel/Container/ChessContent/"

function common.piece(row, column)
  return BOARD .. "Slot" .. row .. column .. "/ChessItem(Clone)"
end

-- The numbers as the pieces show them, [row][column] from 0; nil while a piece is missing or still falling.
function common.board()
  local numbers = {}
  for row = 0, 4 do
    numbers[row] = {}
    for column = 0, 5 do
      local shown = children(BOARD .. "Slot" .. row .. column)
      if #shown ~= 1 then return nil end
      numbers[row][column] = tonumber(text(common.piece(row, column) .. "/Num"))
    end
  end
  return numbers
end

local function neighbours(row, column)
  local p = column % 2
  local all = { { row + 1, column }, { row + p, column - 1 }, { row + p - 1, column - 1 }, { row - 1, column },
    { row + p - 1, column + 1 }, { row + p, column + 1 } }
  local inside = {}
  for _, cell in ipairs(all) do
    if cell[1] >= 0 and cell[1] <= 4 and cell[2] >= 0 and cell[2] <= 5 then inside[#inside + 1] = cell end
  end
  return inside
end

-- The size of the region of equal numbers around the cell once it holds `number`.
function common.region(numbers, row, column, number)
  local seen, count, stack = { [row * 6 + column] = true }, 1, { { row, column } }
  while #stack > 0 do
    local cell = table.remove(stack)
    for _, next in ipairs(neighbours(cell[1], cell[2])) do
      local key = next[1] * 6 + next[2]
      local value = (next[1] == row and next[2] == column) and number or numbers[next[1]][next[2]]
      if not seen[key] and value == number then
        seen[key], count = true, count + 1
        stack[#stack + 1] = next
      end
    end
  end
  return count
end

-- A cell where adding `change` merges (wanted true) or does not (false).
function common.find_tap(numbers, wanted, change)
  for row = 4, 0, -1 do
    for column = 0, 5 do
      local merges = common.region(numbers, row, column, numbers[row][column] + (change or 1)) >= 3
      if merges == wanted and numbers[row][column] + (change or 1) >= 1 then return row, column end
    end
  end
end

-- Waits until every piece has stood in its cell for longer than a chain pauses between its steps.
function common.idle()
  local settled = 0
  for _ = 1, 3600 do
    if common.board() then settled = settled + 1 else settled = 0 end
    if settled >= 27 then return common.board() end
    wait(1 / 30)
  end
  error("the board did not settle")
end

function common.hearts()
  local count = 0
  for index = 1, 5 do
    if visible(("MainPanel/Hearts/Slot%d/Heart%d"):format(index, index)) then count = count + 1 end
  end
  return count
end

-- Plays the two taps of the tutorial, if it shows, and waits for the screen that should follow.
function common.finish_tutorial_over(screen)
  local cells = "GuildPanel/Container/Content/ChessContent/"
  wait_until(function() return visible("GuildPanel") or visible(screen) end, 10)
  if visible("GuildPanel") then
    tap(cells .. "Slot01/ChessItem(Clone)")
    wait(1.0)
    tap(cells .. "Slot11/ChessItem(Clone)")
    wait_until(function() return not visible("GuildPanel") end, 5)
  end
  assert(visible(screen), screen .. " does not show after the tutorial")
end

function common.finish_tutorial()
  common.finish_tutorial_over("LoginPanel")
end

function common.tap_cell(row, column)
  tap(common.piece(row, column))
end

-- Taps a piece whose number then makes no group, and waits for the board to settle.
function common.miss()
  local row, column = common.find_tap(common.idle(), false)
  common.tap_cell(row, column)
  wait(0.3)
end

function common.stock(button)
  return tonumber(text("MainPanel/Props/" .. button .. "/Count/Text"):sub(2))
end

function common.look(name)
  wait(0.4)
  local clipped = clipped_texts()
  assert(#clipped == 0, name .. " clips " .. table.concat(clipped, ", "))
  local hidden = under_notch()
  assert(#hidden == 0, name .. " has under the notch " .. table.concat(hidden, ", "))
  local folder = os.getenv("SCREENSHOTS")
  if folder then screenshot(("%s/jovara-%d-%s.png"):format(folder, AppConst.Language, name)) end
end

return common
