-- Plays the sample game's long lists: seeded flings down to the last of the ten thousand rows and back up to the
-- first, after each of which every row in sight is shown, by an item of its own that shows its own number, with no
-- more items than the pool holds. Then a row opened by its number, the cards across, and a trade in the lineup.

local ROWS, STEP, CELL = 10000, 122, 110
local LIST = "ListsPanel/Safe/Rows"

local function look(screen)
  wait(0.4)
  local clipped = clipped_texts()
  assert(#clipped == 0, screen .. " clips " .. table.concat(clipped, ", "))
  local hidden = under_notch()
  assert(#hidden == 0, screen .. " has under the notch " .. table.concat(hidden, ", "))
  local folder = os.getenv("SCREENSHOTS")
  if folder then
    local size = Screen.width .. "x" .. Screen.height
    screenshot(("%s/lists-%d-%s-%s.png"):format(folder, AppConst.Language, size, screen))
  end
end

local function number_in(path) return tonumber(text(path):match("%d+")) end

-- Rows in sight, by the row that each active item stands for.
local function check_rows(when)
  local content = find(LIST .. "/Viewport/Content").transform
  local view = find(LIST .. "/Viewport").transform.rect.height
  -- The list is built before the screen fitting takes the notch off the top, so its pool is that of the taller view.
  local notch = find("ListsPanel").transform.rect.height - find("ListsPanel/Safe").transform.rect.height
  local pool = math.floor((view + notch) / STEP) + 3
  assert(content.childCount <= pool, ("%s: %d items for a pool of %d"):format(when, content.childCount, pool))
  local shown = {}
  for i = 0, content.childCount - 1 do
    local item = content:GetChild(i)
    if item.gameObject.activeSelf then
      local row = math.floor((-item.anchoredPosition.y - CELL / 2) / STEP + 0.5) + 1
      local label = tonumber(item:Find("Inner/Index"):GetComponent("Text").text:match("%d+"))
      assert(label == row, ("%s: the item of row %d shows %s"):format(when, row, tostring(label)))
      assert(not shown[row], ("%s: two items show row %d"):format(when, row))
      shown[row] = true
    end
  end
  local offset = content.anchoredPosition.y
  local first = math.max(1, math.floor(offset / STEP) + 1)
  local last = math.min(ROWS, math.floor((offset + view) / STEP) + 1)
  for row = first, last do assert(shown[row], ("%s: row %d is in sight but not shown"):format(when, row)) end
  return first, last
end

local function fling(dy, when)
  swipe(LIST, 0, dy)
  wait(1.5)
  return check_rows(when)
end

wait_until(function() return visible("LanguagePanel") or visible("HomePanel/Card/Menu/Lists") end, 60)
if visible("LanguagePanel") then
  tap("BtnGroup/" .. SDKManager.LoginResult.language)
  tap("ConfirmBtn")
end
wait_until("HomePanel/Card/Menu/Lists", 60)

-- On every screen the camp's sky keeps the shape it was drawn in and covers the camp, and the tent stands clear of
-- the guide's hint and the buttons.
wait(0.5)
local home = find("HomePanel").transform
local function box(path)
  local place, size = find(path).transform, find(path).transform.rect
  local low = home:InverseTransformPoint(place:TransformPoint(Vector3.New(size.x, size.y, 0)))
  local high = home:InverseTransformPoint(place:TransformPoint(Vector3.New(size.x + size.width, size.y + size.height, 0)))
  return { low.x, low.y, high.x, high.y }
end
local function apart(a, b)
  a, b = box(a), box(b)
  return a[3] <= b[1] or b[3] <= a[1] or a[4] <= b[2] or b[4] <= a[2]
end
local sky, camp = box("HomePanel/Night"), box("HomePanel")
local sky_shape = (sky[3] - sky[1]) / (sky[4] - sky[2])
assert(math.abs(sky_shape - 720 / 1280) < 0.01, "the night sky is drawn " .. sky_shape .. " wide to 1 high")
local screen = home.parent.rect
local screen_top = home:InverseTransformPoint(home.parent:TransformPoint(Vector3.New(0, screen.y + screen.height, 0))).y
assert(sky[1] <= camp[1] + 1 and sky[2] <= camp[2] + 1 and sky[3] >= camp[3] - 1 and sky[4] >= screen_top - 1,
  "the night sky covers the camp and the strip above it")
for _, other in ipairs({ "HomePanel/Hint", "HomePanel/Battle", "HomePanel/Town", "HomePanel/Card" }) do
  assert(apart("HomePanel/Tent", other), "the tent stands clear of " .. other)
end

tap("HomePanel/Card/Menu/Lists")
wait_until(LIST, 10)
wait(0.5)
assert(number_in(LIST .. "/Viewport/Content/#1/Inner/Index") == 1, "the list starts at row 1")
check_rows("at the start")
look("top")

math.randomseed(6)
-- Down: flings of random strength, and a jump by number whenever the end is still far.
local first, last = 1, 1
for turn = 1, 40 do
  if last == ROWS then break end
  if turn % 6 == 0 and last < ROWS - 60 then
    enter("ListsPanel/Safe/Jump/Row", tostring(math.min(ROWS, last + math.random(1500, 3000))))
    tap("ListsPanel/Safe/Jump/Go")
    wait(0.6)
    first, last = check_rows("after a jump")
  else
    first, last = fling(math.random(250, 480), "flinging down, turn " .. turn)
  end
  if last < ROWS - 60 and turn > 8 then
    enter("ListsPanel/Safe/Jump/Row", tostring(ROWS - 20))
    tap("ListsPanel/Safe/Jump/Go")
    wait(0.6)
    first, last = check_rows("near the end")
  end
end
assert(last == ROWS, "the flings reach the last row, not " .. last)
first, last = fling(500, "past the end")
assert(last == ROWS, "the list stops at its last row")
look("end")

-- Back up, the same way.
for turn = 1, 40 do
  if first == 1 then break end
  if turn > 8 and first > 60 then
    enter("ListsPanel/Safe/Jump/Row", "20")
    tap("ListsPanel/Safe/Jump/Go")
    wait(0.6)
    first, last = check_rows("near the start")
  end
  first, last = fling(-math.random(250, 480), "flinging up, turn " .. turn)
end
assert(first == 1, "the flings come back to the first row, not " .. first)

-- A row opened by its number is brought into sight, open, and the rows under it make room for its note.
enter("ListsPanel/Safe/Jump/Row", "5000")
tap("ListsPanel/Safe/Jump/Go")
wait(0.6)
check_rows("at row 5000")
local open
local content = find(LIST .. "/Viewport/Content").transform
for i = 0, content.childCount - 1 do
  local item = content:GetChild(i)
  if item:Find("Inner/Open"):GetComponent("Toggle").isOn then open = item end
end
assert(open and number_in(open:Find("Inner/Index").gameObject) == 5000, "row 5000 comes back open")
assert(open:Find("Detail").gameObject.activeSelf, "the open row shows its note")
look("open")
tap(open:Find("Inner/Open").gameObject)
wait(0.3)
assert(not open:Find("Detail").gameObject.activeSelf, "a second tap closes the row")

-- The last row comes back closed; opened, it moves up with the rows above it, and its note takes its place in sight.
enter("ListsPanel/Safe/Jump/Row", tostring(ROWS))
tap("ListsPanel/Safe/Jump/Go")
wait(0.6)
check_rows("at the last row")
fling(500, "past the end once more")  -- On a notched screen the jump stops short of the end.
local last_row
for i = 0, content.childCount - 1 do
  local item = content:GetChild(i)
  if item.gameObject.activeSelf and number_in(item:Find("Inner/Index").gameObject) == ROWS then last_row = item end
end
assert(last_row and not last_row:Find("Inner/Open"):GetComponent("Toggle").isOn, "the last row comes back closed")
tap(last_row:Find("Inner/Open").gameObject)
wait(0.6)
local view = find(LIST .. "/Viewport").transform
local note = last_row:Find("Detail")
local bottom = view:InverseTransformPoint(note:TransformPoint(Vector3.New(0, note.rect.y, 0))).y
assert(note.gameObject.activeSelf and bottom >= view.rect.y - 1, "the last row's note shows in the list, not below it")
look("last open")
tap(last_row:Find("Inner/Open").gameObject)
wait(0.3)

-- The cards across.
swipe("ListsPanel/Safe/Cards", -450, 0)
wait(1.5)
local cards = find("ListsPanel/Safe/Cards/Viewport/Content").transform
for i = 0, cards.childCount - 1 do
  local card = cards:GetChild(i)
  local column = math.floor((card.anchoredPosition.x - 75) / 164 + 0.5) + 1
  assert(number_in(card:Find("Index").gameObject) == column, "each card shows its own number")
end
assert(number_in(cards:GetChild(0):Find("Index").gameObject) ~= 1 or number_in(cards:GetChild(1):Find("Index").gameObject) ~= 2,
  "the cards have moved on")

-- The lineup: Fox on place 1 trades with Wolf on place 4.
tap("ListsPanel/Safe/Lineup")
wait_until("LineupPanel/Board/Cards", 10)
wait(0.5)
look("lineup")
drag("LineupPanel/Board/Cards/1", "LineupPanel/Board/Slots/Slot4")
wait(0.5)
assert(find("LineupPanel/Board/Cards/4/Face"), "the dragged hero stands on place 4")
local fox = AppConst.Language == 2 and "狐狸" or "Fox"
assert(text("LineupPanel/_Moved"):find(fox, 1, true), "the line tells who moved: " .. text("LineupPanel/_Moved"))
look("traded")
back()
wait(0.5)
assert(not find("LineupPanel"), "the back key closes the lineup")
back()
wait(0.5)
assert(not find("ListsPanel"), "the back key closes the lists")
