-- What the Nibbet runs share: a look at the board through the game's own objects, and chains dragged by the pointer.

local farm = {}

local SLOT = "MainPanel/Container/ChessPanel/Panel/Slot"

function farm.logic() return nibbet.GameLogicMgr.Instance end
function farm.player() return nibbet.PlayerManager.Instance.currentPlayer end
function farm.slot(id) return SLOT .. id end

-- The cells from 0, each with its kind and status.
function farm.cells()
  local cells, id = {}, 0
  for kind, status in farm.logic().ChessText:gmatch("(%d+),(%d+)") do
    cells[id] = { kind = tonumber(kind), status = tonumber(status) }
    id = id + 1
  end
  assert(id == 36, "the board has " .. id .. " cells")
  return cells
end

function farm.count(kind)
  local found = 0
  for id = 0, 35 do
    if farm.cells()[id].kind == kind then found = found + 1 end
  end
  return found
end

local function beside(a, b)
  return a ~= b and math.abs(math.floor(a / 6) - math.floor(b / 6)) <= 1 and math.abs(a % 6 - b % 6) <= 1
end

-- The longest walk through open cells of one kind, each step to a neighbour, of at most `longest` cells; nil when no
-- walk of three is left.
function farm.chain(longest, only_kind)
  local cells, best = farm.cells(), {}
  local function walk(path, used)
    if #path > #best then best = { unpack(path) } end
    if #path >= longest then return end
    local last = path[#path]
    for next_id = 0, 35 do
      if not used[next_id] and beside(last, next_id) and cells[next_id].status == 1 and cells[next_id].kind == cells[last].kind then
        used[next_id] = true
        path[#path + 1] = next_id
        walk(path, used)
        path[#path] = nil
        used[next_id] = false
        if #best >= longest then return end
      end
    end
  end
  for id = 0, 35 do
    if cells[id].status == 1 and cells[id].kind > 0 and (not only_kind or cells[id].kind == only_kind) then walk({ id }, { [id] = true }) end
  end
  return #best >= 3 and best or nil
end

function farm.settle()
  wait_until(function() return not farm.logic().OperationFlag end, 30)
  wait(0.3)
end

-- The slots of a path of cells.
function farm.slots(path)
  local targets = {}
  for index, id in ipairs(path) do targets[index] = farm.slot(id) end
  return targets
end

function farm.drag(path)
  drag(unpack(farm.slots(path)))
  farm.settle()
end

local PICTURES = { "grass", "carrot", "pepper", "tomato", "orange", "watermelon", "spider", "lizard", "snake" }

-- Every slot holds one piece, and each piece shows what the board says of its cell: a hidden one only its cover.
function farm.check()
  local cells = farm.cells()
  for id = 0, 35 do
    local shown = children(farm.slot(id))
    assert(#shown == 1, ("slot %d holds %d pieces"):format(id, #shown))
    local view = find(farm.slot(id) .. "/#1"):GetComponent("nibbet.ChessItem")
    assert(view.Kind == cells[id].kind and view.Status == cells[id].status,
      ("slot %d shows %d,%d for %d,%d"):format(id, view.Kind, view.Status, cells[id].kind, cells[id].status))
    local picture = cells[id].status == 3 and "" or PICTURES[cells[id].kind]
    assert(view.Picture == picture, ("slot %d shows the picture %s for %s"):format(id, view.Picture, picture))
  end
end

function farm.look(name)
  local folder = os.getenv("SCREENSHOTS")
  if folder then screenshot(("%s/nibbet-%s.png"):format(folder, name)) end
  local clipped = clipped_texts()
  assert(#clipped == 0, name .. " clips " .. table.concat(clipped, ", "))
  local hidden = under_notch()
  assert(#hidden == 0, name .. " has under the notch " .. table.concat(hidden, ", "))
end

function farm.start()
  wait_until("LoginPanel/Play", 20)
  wait(0.3)
  farm.look("home")
  tap("LoginPanel/Play")
  wait(0.6)
  farm.settle()
end

-- Takes the reward pop-up's items, `items` of them (one unless said).
function farm.collect(items)
  wait_until("RewardPanel/Window/Collect", 10)
  wait(0.2)
  local shown = #children("RewardPanel/Window/Items")
  assert(shown == (items or 1), "the reward shows " .. shown .. " items")
  farm.look("reward")
  tap("RewardPanel/Window/Collect")
  wait(0.2)
end

-- Opens a panel from the home screen's menu, and closes it.
function farm.open(button, panel)
  tap("LoginPanel/Menu/" .. button)
  wait_until(panel, 3)
  wait(0.2)
end

function farm.close(panel)
  tap(panel .. "/Window/Close")
  wait(0.2)
  assert(not visible(panel), panel .. " stays open")
end

return farm
