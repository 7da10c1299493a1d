-- The home screen and the pause, result and rules pop-ups.

local art = use "art"
local purse = use "purse"

local MUSIC_ICONS = { glyph "music", glyph "mute" }

local function corner_button(name, icon, caption, tint)
  return ui.button(name) { icon = icon, text = caption, stacked = true, w = 150, h = 150, color = tint, size = 26 }
end

local home = ui.group "LoginPanel" {
  active = false,
  with = { LoginPanel = {
    _coinNumText = ref "Coins/Text", _diamondText = ref "Diamonds/Text", _highScoreText = ref "Best", _highCropText = ref "Crop",
    _bgmSwitchBtn = ref "Music", _coinAddBtn = ref "Coins/Add", _diamondAddBtn = ref "Diamonds/Add", _shopBtn = ref "Menu/Shop",
    _guildBtn = ref "Menu/Rules", _handbookBtn = ref "Menu/Handbook", _monthCardBtn = ref "Menu/Cards", _fundBtn = ref "Menu/Fund",
    _welfareBtn = ref "Menu/Gift", _activityBtn = ref "Menu/Event", _gameStartBtn = ref "Play",
    _musicSwitctList = MUSIC_ICONS, _musicImg = ref "Music/Icon",
  }, ScreenAdaptation = { mAdaptationMode = "TopBlack" } },
  purse(),
  ui.icon_button "Music" { icon = glyph "music", size = 80, right = 24, top = 16, color = "secondary" },

  ui.title "Title" { text = 18000, size = 92, color = "#fff4b0", top = 150, w = 660 },
  ui.group "Hero" { w = 520, h = 300, top = 300,
    ui.image "Field" { sprite = art.field, size = 300, x = 0 },
    ui.icon "Carrot" { sprite = "🥕", size = 120, x = -70, y = 40 },
    ui.icon "Melon" { sprite = "🍉", size = 110, x = 70, y = 50 },
    ui.icon "Spider" { sprite = "🕷️", size = 90, x = 90, y = -70 },
    ui.icon "Grass" { sprite = "🌿", size = 100, x = -80, y = -70 },
  },
  ui.label "Best" { text = "", size = 38, outline = true, color = "white", top = 620, w = 600 },
  ui.label "Crop" { text = "", size = 30, outline = true, color = "#fff4b0", top = 672, w = 640 },
  ui.button "Play" { text = 18001, icon = glyph "play", w = 420, h = 120, size = 52, top = 730, color = "primary" },
  ui.grid "Menu" { cell = { 150, 150 }, columns = 4, spacing = 14, w = 660, h = 320, bottom = 40, align = "center",
    corner_button("Shop", "🛒", 18002, "accent"), corner_button("Gift", "🎁", 18007, "danger"),
    corner_button("Cards", "🗓️", 18005, "secondary"), corner_button("Fund", "💰", 18006, "secondary"),
    corner_button("Event", "🎉", 18008, "danger"), corner_button("Handbook", "📖", 18004, "frame"),
    corner_button("Rules", glyph "help", 18003, "frame"),
  },
}

local pause = ui.popup "LogoutPanel" {
  title = 18009, height = 780, active = false, close = false,
  with = { LogoutPanel = {
    _highScoreText = ref "Best", _bgmSwitchBtn = ref "Music", _ruleBtn = ref "Rules", _continueBtn = ref "Continue",
    _restartBtn = ref "Restart", _loginBtn = ref "Home", _musicSwitctList = MUSIC_ICONS, _musicImg = ref "Music/Icon",
  } },
  ui.icon "Tractor" { sprite = "🚜", size = 120, top = 90 },
  ui.label "Best" { text = "", size = 38, top = 220 },
  ui.button "Continue" { text = 18010, icon = glyph "play", w = 420, top = 290, color = "primary" },
  ui.button "Restart" { text = 18011, icon = glyph "retry", w = 420, top = 400, color = "accent" },
  ui.button "Home" { text = 18012, icon = glyph "home", w = 420, top = 510, color = "secondary" },
  ui.icon_button "Music" { icon = glyph "music", size = 80, left = 40, bottom = 30, color = "secondary" },
  ui.icon_button "Rules" { icon = glyph "help", size = 80, right = 40, bottom = 30, color = "frame" },
}

local result = ui.popup "ResultPanel" {
  title = 18013, height = 720, active = false,
  with = { ResultPanel = {
    _highScoreText = ref "Score", _scoreText = ref "Best", _coinText = ref "Gold/Text",
    _closeBtn = ref "Close", _returnBtn = ref "Home", _playBtn = ref "Again",
  } },
  ui.image "Rays" { sprite = skin.rays(), color = "accent", size = 360, top = 40 },
  ui.icon "Basket" { sprite = "🧺", size = 150, top = 90 },
  ui.title "Score" { text = "", size = 52, color = "accent", top = 270, w = 540 },
  ui.label "Best" { text = "", size = 34, top = 350 },
  ui.label "Earned" { text = 18045, size = 28, color = "muted", top = 408 },
  ui.chip "Gold" { icon = art.icons.gold, text = "0", w = 220, h = 60, top = 452, color = "frame" },
  ui.button "Home" { text = 18012, icon = glyph "home", w = 250, left = 44, bottom = 44, color = "secondary" },
  ui.button "Again" { text = 18014, icon = glyph "retry", w = 250, right = 44, bottom = 44, color = "primary", size = 30 },
}

local guide = ui.popup "GuildPanel" {
  title = 18015, height = 820, active = false,
  with = { GuildPanel = { _closeBtn = ref "Close", _confirmBtn = ref "Confirm" } },
  ui.row "Kinds" { w = 540, h = 110, top = 80, spacing = 8,
    ui.icon "Grass" { sprite = art.pieces[1], size = 96 }, ui.icon "Carrot" { sprite = art.pieces[2], size = 96 },
    ui.icon "Melon" { sprite = art.pieces[6], size = 96 }, ui.icon "Spider" { sprite = art.pieces[7], size = 96 },
    ui.icon "Snake" { sprite = art.pieces[9], size = 96 },
  },
  ui.well "Words" { w = 540, h = 430, top = 210,
    ui.label "Text" { text = 18016, size = 26, align = "top_left", fill = 20 },
  },
  ui.button "Confirm" { text = 18017, w = 320, bottom = 44 },
}

return { home = home, pause = pause, result = result, guide = guide }
