-- The launcher's pop-up and its language chooser. Both stand above the Lua game's panels.

local function above_panels(order)
  return { Canvas = { overrideSorting = true, sortingOrder = order }, GraphicRaycaster = {} }
end

local function box(height, children)
  return ui.panel "Box" { w = 620, h = height, radius = 44, frame = "frame", children }
end

local function emblem(picture)
  return ui.image "Emblem" { sprite = skin.circle(), color = "frame", size = 132, top = -66, ui.icon "Icon" { sprite = picture, size = 88 } }
end

local function answer(name, x, tint)
  return ui.button(name) { x = x, bottom = 44, w = x == 0 and 320 or 256, color = tint, size = 34, label = { name = "Text" } }
end

local popup = ui.group "Popup" {
  active = false,
  with = merge(above_panels(110), { MainPopupPanel = {
    mTitle = ref "Box/Title", mContent = ref "Box/Content",
    mBtnLeft = ref "LeftBtn", mBtnLeftText = ref "LeftBtn/Text",
    mBtnRight = ref "RightBtn", mBtnRightText = ref "RightBtn/Text",
    mBtnCenter = ref "CenterBtn", mBtnCenterText = ref "CenterBtn/Text",
  } }),
  ui.dimmer "Dimmer" {},
  box(440, {
    emblem "🔔",
    ui.label "Title" { size = 38, top = 70 },
    ui.label "Content" { size = 33, left = 44, right = 44, top = 60, bottom = 160 },
    answer("LeftBtn", -138, "primary"), answer("RightBtn", 138, "neutral"), answer("CenterBtn", 0, "secondary"),
  }),
}

local question = ui.group "Confirm" {
  ui.dimmer "Dimmer" {},
  box(440, {
    emblem "💬",
    ui.label "Content" { size = 36, left = 44, right = 44, top = 84, bottom = 156 },
    answer("CancelBtn", -138, "neutral"), answer("ConfirmBtn", 138, "primary"), answer("CenterBtn", 0, "primary"),
  }),
  ui.close "CloseBtn" { right = false, top = false, x = 284, y = 196 },
}

local chooser = ui.group "LanguagePanel" {
  active = false,
  with = merge(above_panels(100), { MainLanguagePanel = {
    mBtn = ref "Box/LanguageTemplate", mBtnGroup = ref "Box/BtnGroup", mClostBtn = ref "Box/CloseBtn",
    mTitleText = ref "Box/Title/Text", mTitle2Text = ref "Box/Subtitle",
    mConfirmPanel = question, mContentText = ref "Confirm/Box/Content",
    mConfirmBtn = ref "ConfirmBtn", mConfirmText = ref "ConfirmBtn/Text",
    mCenterBtn = ref "CenterBtn", mCenterText = ref "CenterBtn/Text",
    mCancelBtn = ref "CancelBtn", mCancelText = ref "CancelBtn/Text",
  } }),
  ui.hit "Blocker" {},
  ui.panel "Box" {
    w = 620, h = 280, bottom = 36, radius = 44, frame = "frame",
    ui.ribbon "Title" { text = 12, w = 440, top = -44 },
    ui.close "CloseBtn" {},
    ui.label "Subtitle" { text = 24, size = 28, color = "muted", w = 540, top = 72 },
    ui.grid "BtnGroup" { cell = { 256, 100 }, columns = 2, spacing = 20, align = "center", left = 30, right = 30, top = 130, bottom = 44 },
    ui.button "LanguageTemplate" { active = false, w = 256, h = 100, color = "secondary", label = { name = "Text" } },
  },
  question,
}

return { popup = popup, chooser = chooser }
