-- Every widget of the kit on one screen, in both scripts. It needs no class beyond the engine's.

local FRUITS = {
  { "🍓", "Strawberry 草莓" }, { "🍋", "Lemon 柠檬" }, { "🍇", "Grapes 葡萄" }, { "🍑", "Peach 桃子" },
  { "🍉", "Watermelon 西瓜" }, { "🍒", "Cherries 樱桃" }, { "🥝", "Kiwi 猕猴桃" }, { "🍍", "Pineapple 菠萝" },
}
local GLYPHS = {
  "home", "gear", "play", "pause", "retry", "sound", "mute", "music", "star", "heart", "lock", "help", "info", "menu",
  "back", "next", "up", "down", "plus", "minus", "check",
}
local COLORS = { "secondary", "primary", "accent", "danger", "frame" }

local function play(name)
  return call("Speaker", "PlayOneShot", sound(name))
end

local controls = ui.group "Controls" {
  ui.row "Buttons" { top = 30,
    ui.button "Play" { text = "Play 开始", w = 290, icon = glyph "play", on_click = { show "Popup", play "fanfare" } },
    ui.button "Shop" { text = "Shop 商店", w = 290, icon = "🎁", color = "accent", on_click = play "coin" },
  },
  ui.row "Small" { top = 132, h = 76,
    ui.button "Share" { text = "Share 分享", w = 188, h = 68, color = "secondary", on_click = play "pop" },
    ui.button "Delete" { text = "Delete 删除", w = 188, h = 68, color = "danger", on_click = play "deny" },
    ui.button "Locked" { text = "Locked 未解锁", w = 188, h = 68, color = "neutral", interactable = false },
  },
  ui.toggle "Hints" { text = "Hints 提示", on = true, left = 42, top = 230, on_change = play "click" },
  ui.switch "Music" { text = "Music 音乐", w = 290, right = 42, top = 230, on_change = call("Tune", "SetActive") },
  ui.row "Level" { top = 308, h = 52, spacing = 4, with = { "ToggleGroup" },
    each({ { "Easy", "简单" }, { "Fair", "普通" }, { "Hard", "困难" } }, function(level, index)
      return ui.toggle(level[1]) {
        text = level[1] .. " " .. level[2], w = 196, h = 48, size = 26, color = "secondary", on = index == 1, group = ref "Level",
      }
    end),
  },
  ui.icon "Loud" { sprite = "🔊", size = 56, left = 42, top = 380 },
  ui.slider "Volume" { left = 110, right = 30, top = 380, value = 0.6 },
  ui.input "Name" { left = 42, right = 42, top = 456, hint = "Your name 你的名字", limit = 16 },
  ui.scroll "List" { left = 42, right = 42, top = 548, bottom = 42, stretch = true,
    each(FRUITS, function(fruit, index)
      return ui.card("Fruit" .. index) { h = 104,
        ui.icon "Icon" { sprite = fruit[1], size = 68, left = 18, y = 4 },
        ui.label "Name" { text = fruit[2], size = 26, align = "left", left = 102, w = 290, top = 12 },
        ui.bar "Ripeness" { left = 102, w = 270, h = 22, bottom = 24, value = index * 0.37 % 1, track = "well", color = COLORS[index % 4 + 1] },
        ui.button "Buy" { text = tostring(index * 25), icon = "🪙", w = 150, h = 66, right = 16, y = 4, on_click = play "coin" },
      }
    end),
  },
}

local pictures = ui.group "Pictures" { active = false,
  ui.grid "Glyphs" { top = 40, h = 270, cell = 78, columns = 7, spacing = 10,
    each(GLYPHS, function(name, index)
      return ui.icon_button(name) { icon = glyph(name), size = 78, color = COLORS[index % #COLORS + 1], on_click = play "click" }
    end),
  },
  ui.scroll "Strip" { horizontal = true, left = 42, right = 42, top = 320, h = 176,
    each(FRUITS, function(fruit, index)
      return ui.button("Fruit" .. index) {
        icon = fruit[1], text = fruit[2]:match("%S+$"), stacked = true, w = 132, h = 144, radius = 26, color = COLORS[index % #COLORS + 1],
        ui.badge "New" { text = tostring(index), active = index % 3 == 1 },
      }
    end),
  },
  ui.image "Clock" { sprite = skin.circle(), color = "accent", amount = 0.7, radial = true, size = 110, left = 42, top = 520,
    ui.icon "Icon" { sprite = "⏰" },
  },
  ui.bar "Progress" { left = 176, right = 42, top = 524, h = 46, value = 0.7, text = "70 / 100" },
  ui.bar "Energy" { left = 176, right = 42, top = 586, h = 36, value = 0.35, color = "accent", text = "Energy 体力" },
  ui.well "Words" { left = 42, right = 42, top = 654, bottom = 42,
    ui.label "Text" {
      fill = 20, align = "left",
      text = "Text wraps, takes <color=#f5544d>colours</color> and <size=40>sizes</size>, and shrinks until it fits. "
        .. "文字会自动换行，可以有<color=#35a7f5>颜色</color>和<size=40>大小</size>，放不下时会缩小。",
    },
  },
}

local popup = ui.popup "Popup" { title = "Victory 胜利", height = 640, active = false, on_close = hide "Popup",
  ui.image "Rays" { sprite = skin.rays(), color = "accent", size = 380, y = 80 },
  ui.icon "Cup" { sprite = "🏆", size = 150, y = 90 },
  ui.title "Score" { text = "12,480", color = "accent", size = 68, y = -50 },
  ui.label "Note" { text = "A new record! 新纪录！", y = -122 },
  ui.button "Collect" { text = "Collect 领取", w = 320, bottom = 50, on_click = { hide "Popup", play "sparkle" } },
}

local tune = music "tune" {
  tempo = 108, chords = "C Am F G",
  { "marimba", "E5 . G5 E5 C6 - G5 . | A5 . E5 C5 E5 - . . | F5 . A5 F5 C6 - A5 . | G5 . D5 G5 B5 - D6 ." },
}

scene "Gallery" {
  object "Speaker" { with = { AudioSource = { playOnAwake = false } } },
  object "Tune" { active = false, with = { AudioSource = { clip = tune, loop = true, playOnAwake = true } } },
  ui.stage {
    ui.backdrop "Backdrop" { pattern = "hills" },
    ui.chip "Coins" { icon = "🪙", text = "12,480", left = 32, top = 26 },
    ui.chip "Gems" { icon = "💎", text = "365", left = 256, top = 26, w = 170 },
    ui.icon_button "Settings" { icon = glyph "gear", size = 76, right = 22, top = 18, on_click = play "click", ui.badge "New" { text = "3" } },
    ui.title "Title" { text = "Gallery 控件展示", size = 64, top = 104 },
    ui.tabs "Tabs" { top = 212,
      ui.tab "ControlsTab" { text = "Controls 控件", on = true, on_change = call(controls, "SetActive") },
      ui.tab "PicturesTab" { text = "Pictures 图片", on_change = call(pictures, "SetActive") },
    },
    ui.panel "Page" { fill = 20, top = 298, radius = 44, frame = true, controls, pictures },
    popup,
  },
}
