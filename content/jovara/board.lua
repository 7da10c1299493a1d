-- The play screen: the 5 by 6 board of hexagonal cells, hearts, score, the chain counter and the four props.

local pieces = use "pieces"

local COLUMN_STEP, ROW_STEP = 93, pieces.height
local TOP = 243

local function slot_place(row, column)
  return (column - 2.5) * COLUMN_STEP, TOP - row * ROW_STEP - (column % 2) * ROW_STEP / 2
end

template(ui.image "ChessItem" {
  sprite = pieces.tiles[1], w = pieces.width, h = pieces.height, raycast = true,
  with = {
    Button = {},
    AudioSource = { clip = sound "tap", playOnAwake = false },
    ChessItem = { _numText = ref "Num", _tampIndexText = ref "Index", _chessBtn = ref ".", _chessBgImage = ref ".", _audioSource = ref "." },
  },
  ui.title "Num" { text = "1", size = 50, w = 110, h = 70, y = 2 },
  ui.label "Index" { text = "", size = 18, w = 100, h = 24, y = -36 },
})

local slots = {}
for row = 0, 4 do
  for column = 0, 5 do
    local x, y = slot_place(row, column)
    slots[#slots + 1] = ui.image("Slot" .. row .. column) { sprite = pieces.slot, w = pieces.width, h = pieces.height, x = x, y = y }
  end
end

local spawns = each(6, function(index)
  local x = slot_place(0, index - 1)
  return ui.group("Spawn" .. (index - 1)) { w = 2, h = 2, x = x, y = TOP + 150 }
end)

local function prop(name, icon, text)
  return ui.button(name) {
    icon = icon, text = text, stacked = true, w = 150, h = 150, radius = 36, color = "frame", image = { size = 70, y = 22 },
    ui.plate "Armed" { active = false, w = 162, h = 162, radius = 42, line = 8, color = "accent" },
    ui.badge "Count" { text = "X0", w = 64, h = 40, color = "accent", label = { name = "Text", size = 24, color = "ink" } },
  }
end

local function effect(name, text, tint)
  return ui.group(name) { active = false, w = 600, h = 200, y = 40,
    ui.image "Rays" { sprite = skin.rays(), color = color.alpha(tint, 0.8), size = 560 },
    ui.plate "Band" { w = 600, h = 150, radius = 75, color = color.alpha("shade", 0.75) },
    ui.title "Text" { text = text, size = 84, color = tint },
  }
end

local hearts = each(5, function(index)
  return ui.image("Slot" .. index) { sprite = "🤍", size = 54, x = (index - 3) * 62,
    ui.icon("Heart" .. index) { sprite = "❤️", size = 54 },
  }
end)

return ui.group "MainPanel" {
  active = false,
  with = { MainPanel = {
    _chessImages = pieces.tiles, _chessItemPrefab = template "ChessItem",
    _hpImgList = { ref "Heart1", ref "Heart2", ref "Heart3", ref "Heart4", ref "Heart5" },
    _chessStartTrans = { ref "Spawn0", ref "Spawn1", ref "Spawn2", ref "Spawn3", ref "Spawn4", ref "Spawn5" },
    _returnBtn = ref "PauseBtn", _reduceOneBtn = ref "ReduceOneBtn", _addTwoBtn = ref "AddTwoBtn", _hammerBtn = ref "HammerBtn",
    _heartBtn = ref "HeartBtn", _highScoreText = ref "Best/Text", _selfScoreText = ref "Score",
    _reduce1PropNumText = ref "ReduceOneBtn/Count/Text", _add2PropNumText = ref "AddTwoBtn/Count/Text",
    _hammerPropNumText = ref "HammerBtn/Count/Text", _heartPropNumText = ref "HeartBtn/Count/Text",
    _hitEffectImgList = { ref "Great", ref "Perfect", ref "Unbelievable" },
    _hitAreaGo = ref "HitArea", _hitCountText = ref "HitArea/Count",
  }, ScreenAdaptation = { mAdaptationMode = "TopBlack" } },
  ui.icon_button "PauseBtn" { icon = glyph "pause", size = 84, left = 24, top = 30, color = "frame" },
  ui.chip "Best" { icon = "🏆", text = "Best:0", w = 260, right = 24, top = 44 },
  ui.title "Score" { text = "0", size = 96, top = 120, w = 500 },
  ui.group "Hearts" { top = 236, h = 60, w = 320, hearts },
  ui.group "Container" { w = 640, h = 650, y = -30,
    ui.panel "Frame" { w = 648, h = 650, radius = 48, color = color.alpha("shade", 0.45) },
    ui.group "ChessContent" { fill = true, slots },
    ui.group "Spawns" { fill = true, spawns },
    object "Audio" {
      object "GreatAudio" { with = { AudioSource = { clip = sound "great", playOnAwake = false } } },
      object "PrefectAudio" { with = { AudioSource = { clip = sound "perfect", playOnAwake = false } } },
      object "UnbelieveAudio" { with = { AudioSource = { clip = sound "unbelievable", playOnAwake = false } } },
      object "EliminateAudio" { with = { AudioSource = { clip = sound "merge", playOnAwake = false } } },
    },
  },
  ui.panel "HitArea" { active = false, w = 220, h = 70, y = 330, radius = 35, color = "accent",
    ui.label "Combo" { text = 10641, size = 28, color = "ink", x = -40 },
    ui.label "Count" { text = "0", size = 40, color = "danger", x = 60 },
  },
  effect("Great", 10642, "#7fe07a"),
  effect("Perfect", 10643, "#ffd23f"),
  effect("Unbelievable", 10644, "#ff7fb0"),
  ui.row "Props" { bottom = 40, h = 160, w = 680, spacing = 14, align = "center",
    prop("ReduceOneBtn", pieces.minus_one, 10632), prop("AddTwoBtn", pieces.plus_two, 10633), prop("HammerBtn", "🔨", 10630), prop("HeartBtn", "❤️", 10631),
  },
}
