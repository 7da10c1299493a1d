-- The play screen: the field of 6 by 6 pieces with its slots, the drag mask and trail, the counters and the props.

local art = use "art"
local purse = use "purse"
local sounds = use "sounds"

local TILE = art.TILE
local FIELD = 6 * TILE + 36

local function slot_place(id)
  local row, column = math.floor(id / 6), id % 6
  return (column - 2.5) * TILE, (2.5 - row) * TILE
end

local function slots(prefix)
  return each(36, function(index)
    local x, y = slot_place(index - 1)
    return ui.group(prefix .. (index - 1)) { w = TILE - 4, h = TILE - 4, x = x, y = y }
  end)
end

-- One piece: its picture (the part that takes the finger), its covers, the highlight and a pest's countdown.
local piece = template(ui.group "ChessItem" {
  w = TILE - 4, h = TILE - 4,
  with = { ChessItem = {
    _maskBgGo = ref "Hidden", _alphaBgGo = ref "Mist", _chooseGo = ref "Choose", _chessIconSprite = ref "Icon",
    _pestMoveText = ref "Countdown", _tampIndexText = ref "Index",
  } },
  ui.image "Icon" { sprite = art.pieces[1], size = TILE - 4, raycast = true },
  ui.image "Mist" { sprite = art.mist, size = TILE - 4, active = false },
  ui.image "Hidden" { sprite = art.hidden, size = TILE - 4, active = false },
  ui.image "Choose" { sprite = art.ring, size = TILE + 2, active = false },
  ui.label "Countdown" { text = "", size = 30, color = "#ffe66b", outline = "#3a1a50", w = 40, h = 38, right = 2, top = 0, active = false },
  ui.label "Index" { text = "", size = 14, w = 30, h = 18, left = 2, bottom = 2 },
})

local function counter(name, sprite, x)
  return ui.chip(name) { icon = sprite, text = "x0", w = 118, h = 50, x = x }
end

local function prop(name, sprite, caption, x)
  return ui.button(name) {
    icon = sprite, text = caption, stacked = true, w = 150, h = 146, x = x, color = "secondary", size = 26,
    ui.badge "Count" { text = "x0", w = 74, h = 40, right = -14, top = -12, color = "accent" },
  }
end

local function effect(name, sprite, caption, color)
  return ui.image(name) { sprite = sprite, w = 420, h = 180, y = 40, active = false,
    ui.title "Text" { text = caption, size = 60, color = color, y = 2 },
  }
end

local function audio(name, clip)
  return object(name) { with = { AudioSource = { clip = clip, playOnAwake = false } } }
end

return ui.group "MainPanel" {
  active = false,
  with = { MainPanel = {
    _chessImages = art.pieces, _chessPrefab = piece,
    _returnBtn = ref "Pause", _addCoinBtn = ref "Coins/Add", _addDiamondBtn = ref "Diamonds/Add",
    _harvestBtn = ref "Props/Harvest", _weedingBtn = ref "Props/Weeding", _insectBtn = ref "Props/Insect", _stickBtn = ref "Props/Stick",
    _coinText = ref "Coins/Text", _diamondText = ref "Diamonds/Text",
    _carrotCropNumText = ref "Crops/Carrot/Text", _pepperCropNumText = ref "Crops/Pepper/Text",
    _tomatoCropNumText = ref "Crops/Tomato/Text", _orangeCropNumText = ref "Crops/Orange/Text",
    _watermelonCropNumText = ref "Crops/Watermelon/Text",
    _highScoreText = ref "ScoreBoard/Best", _selfScoreText = ref "ScoreBoard/Score", _actionForceText = ref "ScoreBoard/Moves/Text",
    _harvestPropNumText = ref "Props/Harvest/Count/Text", _weedingPropNumText = ref "Props/Weeding/Count/Text",
    _insectPropNumText = ref "Props/Insect/Count/Text", _stickPropNumText = ref "Props/Stick/Count/Text",
    _hitEffectImgList = { ref "Effects/Great", ref "Effects/Perfect", ref "Effects/Unbelievable" },
    _chessStartTrans = each(6, function(index) return ref("Container/ChessPanel/Spawn/Spawn" .. (index - 1)) end),
    _dragComponent = ref "Container/ChessPanel",
  }, ScreenAdaptation = { mAdaptationMode = "TopBlack" } },

  purse(),
  ui.icon_button "Pause" { icon = glyph "pause", size = 80, right = 24, top = 16, color = "accent" },

  ui.panel "ScoreBoard" { w = 660, h = 150, top = 104, radius = 34, frame = "frame",
    ui.label "Best" { text = "", size = 28, color = "muted", align = "left", left = 30, w = 260, top = 20 },
    ui.title "Score" { text = "0", size = 66, color = "accent", w = 300, y = -14 },
    ui.chip "Moves" { icon = "🥾", text = "", w = 210, h = 54, right = 22, top = 18, color = "primary" },
    ui.label "Caption" { text = 18044, size = 24, color = "muted", align = "left", left = 30, w = 200, bottom = 18 },
  },

  ui.group "Container" {
    ui.group "ChessPanel" {
      w = FIELD, h = FIELD, y = -46,
      with = { ChessDragComponent = { _maskImage = ref "MaskPanel/Mask", _lineHolder = ref "Trail", _lineColor = "#fff59add", _lineWidth = 0.22 } },
      ui.image "Field" { sprite = art.field, size = FIELD },
      ui.group "Panel" { slots "Slot" },
      ui.group "Spawn" { each(6, function(index)
        return ui.group("Spawn" .. (index - 1)) { w = TILE - 4, h = TILE - 4, x = (index - 3.5) * TILE, y = 3 * TILE + 40 }
      end) },
      ui.group "MaskPanel" {
        ui.plate "Mask" { color = color.alpha("shade", 0.6), w = FIELD + 12, h = FIELD + 12, radius = 50, raycast = true, active = false },
        slots "MaskSlot",
      },
      ui.group "Trail" {},
    },
    object "Audio" {
      audio("Great", sounds.great), audio("Perfect", sounds.perfect), audio("Unbelievable", sounds.unbelievable),
      audio("Pop", sounds.pop),
    },
  },

  ui.row "Crops" { w = 680, h = 60, bottom = 212, spacing = 12,
    counter("Carrot", art.pieces[2]), counter("Pepper", art.pieces[3]), counter("Tomato", art.pieces[4]),
    counter("Orange", art.pieces[5]), counter("Watermelon", art.pieces[6]),
  },
  ui.row "Props" { w = 680, h = 160, bottom = 36, spacing = 18,
    prop("Harvest", art.icons.harvest, 18047), prop("Weeding", art.icons.weeding, 18048),
    prop("Insect", art.icons.insecticide, 18049), prop("Stick", art.icons.stick, 18050),
  },

  ui.group "Effects" {
    effect("Great", art.effects[1], 18032, "#ffffff"), effect("Perfect", art.effects[2], 18033, "#fffbe0"),
    effect("Unbelievable", art.effects[3], 18034, "#fff0ff"),
  },
}
