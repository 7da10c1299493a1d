-- Ten thousand rows down and ten thousand cards across, each shown by a few reused items. Tap a row's arrow to
-- open it; type a row and "Open row" brings it into sight, open, but for the first row and the last screenful of
-- rows, which come back closed. The news bar turns to its next line at each loop.

ListsPanel = {}

ListsPanel.ROWS, ListsPanel.CARDS = 10000, 10000

local DOT_COLORS = {
  Color.New(0.31, 0.55, 0.95, 1), Color.New(0.36, 0.72, 0.4, 1), Color.New(0.95, 0.55, 0.2, 1),
  Color.New(0.62, 0.42, 0.86, 1), Color.New(0.9, 0.36, 0.45, 1),
}

local panel, behaviour, rows, cards, bar
-- The row that each item shows now, by item.
local shown = {}
local news = 0
-- The colour of a closed row's note, which an open row's orange would swallow.
local note_color
-- Where an open row's note stands: under the row, where the rows below it move aside. The last row moves up
-- instead, with the rows above it, so that its note takes the row's own place.
local note_y

local function find(path) return panel.transform:Find(path).gameObject end
local function child(item, path) return item.transform:Find(path).gameObject end
local function text_of(object) return object:GetComponent("Text").text end

local function fill_row(item, row)
  shown[item] = row
  behaviour:SetText(child(item, "Inner/Index"), Texts.Get("row", row))
  behaviour:SetText(child(item, "Inner/Note"), Texts.Get("row_note", (row * 37) % 90 + 10))
  child(item, "Inner/Dot"):GetComponent("Image").color = DOT_COLORS[row % #DOT_COLORS + 1]
  behaviour:SetText(child(item, "Detail/Text"), Texts.Get("row_open", row))
end

local FACES = 5

local function fill_card(item, column)
  behaviour:SetText(child(item, "Index"), tostring(column))
  for face = 1, FACES do child(item, "Faces/Face" .. face):SetActive(face == (column - 1) % FACES + 1) end
end

-- Opening one row closes the one that was open; the list moves the others aside.
local function row_toggled(toggle, on)
  local item = toggle.transform.parent.parent.gameObject
  local row = shown[item]
  local detail = child(item, "Detail").transform
  note_y = note_y or detail.anchoredPosition.y
  local y = row == ListsPanel.ROWS and note_y + rows.deltaMove or note_y
  detail.anchoredPosition = Vector2.New(detail.anchoredPosition.x, y)
  detail.gameObject:SetActive(on)
  child(item, "Inner/Index"):GetComponent("KeFontColor2"):SetTypeOnLua(on and 2 or 0)
  child(item, "Inner"):GetComponent("Image").color = on and Color.New(0.98, 0.62, 0.35, 1) or Color.New(1, 1, 1, 1)
  local note = child(item, "Inner/Note"):GetComponent("Text")
  note_color = note_color or note.color
  note.color = on and Color.New(1, 1, 1, 0.95) or note_color
  if not on then return rows:ReSetAll(row) end
  for other in pairs(shown) do
    local open = child(other, "Inner/Open"):GetComponent("Toggle")
    if other ~= item and open.isOn then open.isOn = false end
  end
  rows:SetToggleIndex(row, item)
end

local function next_news()
  local copies = "Safe/News/Strip/Bar/Copies/Line"
  -- The copy that has scrolled out of sight takes the next line; the one in sight keeps what it showed.
  behaviour:SetText(find(copies .. "2"), text_of(find(copies .. "3")))
  news = news % Texts.NEWS + 1
  behaviour:SetText(find(copies .. "3"), Texts.Get("news" .. news))
end

local function jump()
  local typed = tonumber(find("Safe/Jump/Row"):GetComponent("InputField").text)
  if not typed then return end
  local row = math.max(1, math.min(ListsPanel.ROWS, math.floor(typed)))
  rows:OnPanelBack(row, ListsPanel.ROWS)
end

function ListsPanel.Awake(obj)
  panel, behaviour, shown, news = obj, obj:GetComponent("LuaBehaviour"), {}, 1
  behaviour:SetText(find "Safe/Title/Text", Texts.Get "lists_title")
  behaviour:SetText(find "Safe/Jump/Go/Text", Texts.Get "open_row")
  behaviour:SetText(find "Safe/Jump/Row/Placeholder", Texts.Get "row_hint")
  behaviour:SetText(find "Safe/Lineup/Text", Texts.Get "lineup")
  for copy = 1, 3 do behaviour:SetText(find("Safe/News/Strip/Bar/Copies/Line" .. copy), Texts.Get "news1") end

  rows = find("Safe/Rows"):GetComponent("ZuLoopDrag")
  rows:AddUpdateItemInfo(function(item, row) fill_row(item, row) end)
  rows:SetmaxIndex(ListsPanel.ROWS)
  for item in pairs(shown) do behaviour:AddToggle(child(item, "Inner/Open"), row_toggled, nil) end

  cards = find("Safe/Cards"):GetComponent("ZuLoopDrag")
  cards:AddUpdateItemInfo(function(item, column) fill_card(item, column) end)
  cards:SetmaxIndex(ListsPanel.CARDS)

  bar = find("Safe/News/Strip/Bar"):GetComponent("ZuBroadBarScroll")
  bar:AddListener(next_news)

  behaviour:AddClick(find "Safe/Jump/Go", jump, true)
  behaviour:AddClick(find "Safe/Lineup", function() UIManager.Open("Lineup", UIManager.POPUP) end, true)
  behaviour:AddClick(find "Safe/Close", function() UIManager.Close("Lists") end, true)
  find("Safe/Close"):GetComponent("ButtonSoundPlay"):SetType(SoundName.ButtonClose)
end

function ListsPanel.OnDestroy()
  panel, behaviour, rows, cards, bar, shown = nil, nil, nil, nil, nil, {}
end
