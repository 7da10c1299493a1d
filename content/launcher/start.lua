-- The first scene. "Main" and "GameManager" live for the whole run; "Canvas" and "EventSystem" do too, unless a
-- built-in game takes over.

local scenery, dialogs, gui_root = use "scenery", use "dialogs", use "gui_root"

music "/login" {
  tempo = 84, chords = "F C Dm Bb F C Bb C", backing = "calm",
  { "flute", "A4 - C5 - F5 - - E5 | E5 - G5 - C5 - - . | D5 - F5 - A5 - G5 F5 | F5 - - D5 Bb4 - - . |"
    .. " A4 - C5 - F5 - G5 A5 | G5 - - E5 C5 - - . | D5 - F5 - Bb5 - A5 G5 | G5 - - - . . . ." },
  { "bell", pattern = "1 . . 3 . . 2 .", octave = 6, volume = 0.25 },
}

local function corner_button(name, icon, text)
  return ui.button(name) { icon = icon, text = text, stacked = true, w = 124, h = 116, color = "frame", image = { size = 54, y = 20 } }
end

local launcher = ui.group "Launcher" {
  with = { MainUIManager = {
    mDefaultBG = scenery.default, mAuditBG = scenery.audit, mTitle = ref "Title", mProgressPanel = ref "Progress",
    mBtnPanel = ref "BtnPanel", mLanguagePanel = dialogs.chooser, mPopupPanel = dialogs.popup,
  } },
  scenery.default,
  scenery.audit,
  ui.label "Title" { size = 30, outline = true, w = 660, bottom = 56, active = false },
  ui.bar "Progress" {
    w = 580, h = 36, bottom = 112, value = 0, color = "accent", track = "#150d33", active = false,
    with = { MainProgressPanel = { mProgress = ref "Fill" } },
  },
  ui.group "BtnPanel" {
    active = false, with = { "MainBtnPanel" },
    ui.row "BtnGroup" {
      right = 24, top = 56, w = 280, h = 116, align = "right",
      corner_button("AccountBtn", "🙂", 17), corner_button("LanguageBtn", "🌍", 16),
    },
  },
  dialogs.chooser,
  dialogs.popup,
}

scene "Start" {
  object "GameManager" { with = { AudioSource = { playOnAwake = false } } },
  object "GlobalGenerator" {},
  object "Main" { with = { "Main", "ClientRunningRecordManager" } },
  ui.camera "Main Camera" {},
  ui.events "EventSystem" {},
  gui_root { launcher, ui.group "BG" {}, ui.group "Panel" {}, ui.group "PopPanel" {} },
}
