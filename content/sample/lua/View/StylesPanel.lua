-- Every text style of the client, sixteen to a page. Swipe, or tap the arrows, to turn the pages.

StylesPanel = {}

local PAGES, STYLES, PAGE_WIDTH = 3, 46, 720

local panel, behaviour, pager, page
-- Light letters sit on a dark card and dark ones on a light card.
local DARK, LIGHT = Color.New(0.24, 0.29, 0.53, 1), Color.New(0.87, 0.9, 0.97, 1)

local function light_enough(color)
  return 0.3 * color.r + 0.59 * color.g + 0.11 * color.b > 0.5
end

local function find(path) return panel.transform:Find("Safe/" .. path).gameObject end

local function show_page(number)
  page = number
  behaviour:SetText(find "Footer/Page", Texts.Get("page", number, PAGES))
  find("Footer/Left"):GetComponent("Button").interactable = number > 1
  find("Footer/Right"):GetComponent("Button").interactable = number < PAGES
end

function StylesPanel.Awake(obj)
  panel, behaviour = obj, obj:GetComponent("LuaBehaviour")
  behaviour:SetText(find "Title/Text", Texts.Get "styles_title")
  for style = 0, STYLES - 1 do
    local number = math.floor(style / 16) + 1
    local cell = find(("Pages/Strip/Page%d/Cells/Style%d/Text"):format(number, style))
    behaviour:SetText(cell, style == 0 and Texts.Get "plain" or Texts.Get("style", style))
    behaviour:SetTextColor(cell, style)
    local card = cell.transform.parent:GetComponent("Image")
    card.color = light_enough(cell:GetComponent("Text").color) and DARK or LIGHT
  end

  pager = find("Pages"):GetComponent("ScrollDragPosition")
  pager:SetMaxCount(PAGES)
  pager:SetStartPos(0, 1)
  pager:AddCallBack(show_page)
  behaviour:AddClick(find "Footer/Left", function() if page > 1 then pager:ClickLeft() end end, true)
  behaviour:AddClick(find "Footer/Right", function() if page < PAGES then pager:ClickRight() end end, true)
  behaviour:AddClick(find "Close", function() UIManager.Close("Styles") end, true)
  find("Close"):GetComponent("ButtonSoundPlay"):SetType(SoundName.ButtonClose)
  show_page(1)
end

function StylesPanel.OnDestroy()
  panel, behaviour, pager = nil, nil, nil
end
