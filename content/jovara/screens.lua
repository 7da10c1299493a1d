-- The home screen and the pop-ups around a game: pause, result, revive and the tutorial.

local pieces = use "pieces"

local music_icons = { glyph "music", glyph "mute" }

local function door(name, icon, text, tint)
  return ui.button(name) { icon = icon, text = text, stacked = true, w = 124, h = 132, radius = 30, color = tint, size = 24, image = { size = 60, y = 22 } }
end

local home = ui.group "LoginPanel" {
  active = false,
  with = { LoginPanel = {
    _diamondText = ref "Diamonds/Text", _highScoreText = ref "Best/Text", _bgmSwitchBtn = ref "MusicBtn", _diamondAddBtn = ref "Diamonds/AddBtn",
    _guildBtn = ref "GuideBtn", _shopBtn = ref "ShopBtn", _welfareBtn = ref "GiftBtn", _monthCardBtn = ref "CardBtn", _reviveBtn = ref "PotionBtn",
    _gameStartBtn = ref "PlayBtn", _musicSwitctList = music_icons, _musicImg = ref "MusicBtn/Icon",
  }, ScreenAdaptation = { mAdaptationMode = "TopBlack" } },
  ui.chip "Diamonds" { icon = "💎", text = "0", w = 230, left = 24, top = 40,
    ui.icon_button "AddBtn" { icon = glyph "plus", size = 52, right = -14, color = "primary" },
  },
  ui.icon_button "MusicBtn" { icon = glyph "music", size = 84, right = 24, top = 28, color = "frame" },
  ui.group "Logo" { w = 560, h = 300, top = 170,
    ui.image "Tile1" { sprite = pieces.tiles[2], w = 124, h = 108, x = -120, y = 30, ui.title "Num" { text = "2", size = 50 } },
    ui.image "Tile2" { sprite = pieces.tiles[3], w = 124, h = 108, x = 0, y = 80, ui.title "Num" { text = "3", size = 50 } },
    ui.image "Tile3" { sprite = pieces.tiles[4], w = 124, h = 108, x = 120, y = 30, ui.title "Num" { text = "4", size = 50 } },
    ui.title "Title" { text = 10600, size = 110, y = -90, color = "accent" },
  },
  ui.chip "Best" { icon = "🏆", text = "Best:0", w = 300, top = 520 },
  ui.button "PlayBtn" { text = 10601, icon = glyph "play", w = 420, h = 130, size = 52, y = -90, color = "primary" },
  ui.row "Doors" { bottom = 60, h = 140, w = 680, spacing = 10, align = "center",
    door("ShopBtn", "🛒", 10602, "secondary"), door("CardBtn", "📅", 10603, "frame"), door("GiftBtn", "🎁", 10604, "danger"),
    door("PotionBtn", "🧪", 10605, "accent"), door("GuideBtn", "❓", 10606, "neutral"),
  },
}

local pause = ui.popup "LogoutPanel" { title = 10607, height = 720, active = false, close = false,
  with = { LogoutPanel = {
    _highScoreText = ref "Best/Text", _bgmSwitchBtn = ref "MusicBtn", _ruleBtn = ref "RuleBtn", _continueBtn = ref "ContinueBtn",
    _restartBtn = ref "RestartBtn", _loginBtn = ref "HomeBtn", _musicSwitctList = music_icons, _musicImg = ref "MusicBtn/Icon",
  } },
  ui.chip "Best" { icon = "🏆", text = "Best:0", w = 300, x = -50, top = 90 },
  ui.icon_button "MusicBtn" { icon = glyph "music", size = 80, x = 170, top = 78, color = "secondary" },
  ui.button "ContinueBtn" { text = 10608, icon = glyph "play", w = 440, y = 60, color = "primary" },
  ui.button "RestartBtn" { text = 10609, icon = glyph "retry", w = 440, y = -50, color = "secondary" },
  ui.button "RuleBtn" { text = 10611, icon = glyph "help", w = 440, y = -160, color = "frame" },
  ui.button "HomeBtn" { text = 10610, icon = glyph "home", w = 440, y = -270, color = "neutral" },
}

local result = ui.popup "ResultPanel" { title = 10612, height = 640, active = false,
  with = { ResultPanel = { _highScoreText = ref "ScoreLine", _scoreText = ref "BestLine", _closeBtn = ref "Close", _returnBtn = ref "HomeBtn", _playBtn = ref "PlayBtn" } },
  ui.image "Rays" { sprite = skin.rays(), color = "accent", size = 340, y = 120 },
  ui.icon "Cup" { sprite = "🏆", size = 140, y = 120 },
  ui.title "ScoreLine" { text = "Score:0", size = 60, y = -10, color = "accent" },
  ui.label "BestLine" { text = "Best:0", size = 34, y = -80 },
  ui.button "HomeBtn" { text = 10610, icon = glyph "home", w = 250, x = -140, bottom = 50, color = "neutral" },
  ui.button "PlayBtn" { text = 10613, icon = glyph "retry", w = 250, x = 140, bottom = 50, color = "primary" },
}

local revive = ui.popup "RevivePanel" { title = 10614, height = 640, active = false, close = false,
  with = { RevivePanel = { _closeBtn = ref "GiveUpBtn", _reviveBtn = ref "ReviveBtn", _reviviePropNumText = ref "Potions",
    _leftReviveCountText = ref "RevivesLeft", _highScoreText = ref "Best/Text" } },
  ui.icon "Potion" { sprite = "🧪", size = 150, y = 130 },
  ui.title "Potions" { text = "x0", size = 52, x = 120, y = 90, color = "accent" },
  ui.label "RevivesLeft" { text = "", size = 32, y = -10 },
  ui.chip "Best" { icon = "🏆", text = "Best:0", w = 300, y = -80 },
  ui.button "GiveUpBtn" { text = 10616, w = 250, x = -140, bottom = 50, color = "neutral" },
  ui.button "ReviveBtn" { text = 10615, icon = glyph "heart", w = 250, x = 140, bottom = 50, color = "primary" },
}

-- The middle column stands half a cell higher, so that the groups of the script touch as on the real board.
local tutorial_slots = {}
for row = 0, 2 do
  for column = 0, 2 do
    tutorial_slots[#tutorial_slots + 1] = ui.image("Slot" .. row .. column) {
      sprite = pieces.slot, w = pieces.width, h = pieces.height, x = (column - 1) * 100, y = (1 - row) * 110 + (column == 1 and 55 or 0),
    }
  end
end

local tutorial = ui.group "GuildPanel" { active = false,
  with = { GuildPanel = {
    _chessImages = pieces.tiles, _chessStartTrans = { ref "Spawn0", ref "Spawn1", ref "Spawn2" }, _chessItemPrefab = template "ChessItem",
    _returnBtn = ref "ReturnBtn", _guildTipText = ref "Hint/Text", _guildFingerGo = ref "Finger",
  } },
  ui.dimmer "Dimmer" {},
  ui.panel "Container" { w = 640, h = 820, radius = 48, frame = "frame",
    ui.ribbon "Title" { text = 10606, w = 420, top = -40 },
    ui.close "ReturnBtn" {},
    ui.group "Content" { w = 600, h = 500, y = 40,
      ui.group "ChessContent" { fill = true, tutorial_slots },
      ui.group "Spawn0" { w = 2, h = 2, x = -100, y = 280 },
      ui.group "Spawn1" { w = 2, h = 2, x = 0, y = 300 },
      ui.group "Spawn2" { w = 2, h = 2, x = 100, y = 280 },
    },
    ui.well "Hint" { w = 560, h = 130, bottom = 40, ui.label "Text" { text = 10265, size = 32, fill = 16 } },
  },
  ui.icon "Finger" { sprite = "👆", size = 96, active = false, pivot = { 0.2, 1.25 } },
}

return { home = home, pause = pause, result = result, revive = revive, tutorial = tutorial }
