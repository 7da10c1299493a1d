-- Pictures shared by the menu and the board.

local look = {}

-- A screen fitted below a notch; what stands behind it fills the strip beside the notch.
look.below_notch = { mAdaptationMode = "TopBlack" }

-- Pointy-top hexagons: neighbours sit side by side, so a row of cells reads as a row.
local function hex_path(w, h, inset)
  local cx, cy, i = w / 2, h / 2, inset or 0
  local hw, hh = w / 2 - i, h / 2 - i
  return ("M%g %g L%g %g L%g %g L%g %g L%g %g L%g %g Z"):format(
    cx, cy - hh, cx + hw, cy - hh / 2, cx + hw, cy + hh / 2, cx, cy + hh, cx - hw, cy + hh / 2, cx - hw, cy - hh / 2)
end

look.piece = sprite "piece" {
  { svg = svg.drawing(80, 92, {
      svg.path(hex_path(80, 92, 0), { "#d8d8e8", "#9a9ab8" }),
      svg.path(hex_path(80, 92, 5), { "#ffffff", "#e4e4f0" }),
      svg.ellipse(32, 26, 14, 7, "#ffffff88"),
  }) },
}
look.cell = sprite "cell" {
  { svg = svg.drawing(80, 92, {
      svg.path(hex_path(80, 92, 2), "#ffffff1c", { stroke = "#ffffff30", width = 3 }),
  }) },
}
look.frame = sprite "frame" {
  { svg = svg.drawing(96, 108, {
      svg.path(hex_path(96, 108, 4), nil, { stroke = "#ffd23e", width = 7 }),
      svg.path(hex_path(96, 108, 11), nil, { stroke = "#fff4b8", width = 2 }),
  }) },
}
look.board = sprite "board" {
  svg = svg.drawing(200, 200, { svg.rect(3, 3, 194, 194, 60, { "#2b2170ee", "#1a1247ee" }, { stroke = "#7d5cf0", width = 6 }) }),
  border = 70,
}

sprite "hammer" { emoji = "🔨" }
sprite "bomb" { emoji = "💣" }
sprite "refresh" { emoji = "🔄" }
sprite "revive" { emoji = "💖" }
sprite "diamonds" { emoji = "💎" }
sprite "trophy" { emoji = "🏆" }
sprite "spark" { emoji = "✨" }
sprite "gold" { emoji = "🥇" }
sprite "silver" { emoji = "🥈" }
sprite "copper" { emoji = "🥉" }
sprite "gift" { emoji = "🎁" }
sprite "calendar" { emoji = "📅" }
sprite "done" { emoji = "✅" }

-- The colours of the numbers 1 to 8: warm as they grow, gold for the seven, dark for the bomb.
look.number_colors = { "#5ad1ff", "#6fe38a", "#ffe15a", "#ffa64d", "#ff6f7d", "#d57bff", "#ffcf33", "#3a3350" }

-- The body colours of the numbers 1 to 8, as the board's resources.
function look.number_materials()
  local materials = {}
  for number, color in ipairs(look.number_colors) do materials["numberMaterial" .. number] = color end
  return materials
end

-- One piece: its body, its number, and the looks of the seven and the bomb.
function look.piece_widget(name, settings)
  settings = settings or {}
  return ui.group(name) { w = 80, h = 92, active = settings.active, alpha = settings.alpha, x = settings.x, scale = settings.scale,
    with = { FiveCorner = { numText = ref "Num", showBombFragmentFiveCorner = ref "Spark", showBomb = ref "Bomb", body = ref "Body" } },
    ui.image "Body" { sprite = look.piece, w = 80, h = 92, raycast = settings.raycast or false },
    ui.icon "Spark" { sprite = "spark", size = 40, x = 24, y = 28, active = false },
    ui.title "Num" { text = "1", size = 44, w = 76, h = 60 },
    ui.icon "Bomb" { sprite = "bomb", size = 62, active = false },
  }
end

-- The line of text that a tip of the class `class` shows for a moment, its middle `bottom` pixels above the foot of the
-- screen: below the windows, whose lines it must not cover.
function look.tip_line(name, class, bottom)
  return ui.group(name) { h = 0, bottom = bottom, with = { [class] = { nameText = ref "Box/Text", box = ref "Box" } },
    ui.panel "Box" { w = 640, h = 96, radius = 48, color = "#120d33f0", active = false, raycast = false,
      ui.label "Text" { text = "", size = 30, color = "white", fill = 12 },
    },
  }
end

-- The shop, the same in both scenes, on two pages; `class` is the scene's own name for it and `buy_class` for its buy
-- window.
-- The row of the shop of the scene, whose own kind of row is `class`.
local function shop_item(class)
  return template(ui.card(class) { h = 120, radius = 30,
    with = { [class] = { icon = ref "Icon", nameText = ref "Name", buyButton = ref "Buy", priceText = ref "Buy/Text",
      diamondMark = ref "Buy/Gem" } },
    ui.icon "Icon" { sprite = "diamonds", size = 80, left = 24 },
    ui.label "Name" { text = "", size = 32, align = "left", left = 124, right = 250, h = 60 },
    ui.button "Buy" { text = "", w = 210, h = 84, right = 20, color = "primary",
      ui.icon "Gem" { sprite = "diamonds", size = 40, left = 14 },
    },
  })
end

-- A page tab: lit while its page shows.
local function shop_tab(name, icon, text, x, method)
  return ui.button(name) { flat = true, w = 290, h = 86, x = x, top = 100,
    on_click = { look.play "ui_positive", call("ShopHolder", method) },
    ui.image "darkImage" { sprite = skin.button("neutral", 86), sliced = true, fill = true },
    ui.image "lightImage" { sprite = skin.button("accent", 86), sliced = true, fill = true, active = false },
    ui.icon "Icon" { sprite = icon, size = 52, left = 22, y = 3 },
    ui.label "Caption" { text = text, size = 32, outline = true, left = 82, right = 14, h = 60, y = 3 },
  }
end

local function shop_page(name, active)
  return ui.scroll(name) { fill = 30, top = 200, bottom = 40, spacing = 16, stretch = true, active = active }
end

-- A line of the window of goods got, whose own kind of line is `class`.
local function got_line(class)
  return template(ui.card(class) { w = 170, h = 210, radius = 28,
    with = { [class] = { icon = ref "Icon", nameText = ref "Name", numberText = ref "Count" } },
    ui.icon "Icon" { sprite = "diamonds", size = 88, y = 36 },
    ui.label "Name" { text = "", size = 24, y = -32, w = 160, h = 34 },
    ui.label "Count" { text = "", size = 32, color = "accent", y = -72, w = 160, h = 42 },
  })
end

local function step_button(name, text, method, x)
  return ui.button(name) { text = text, w = 110, h = 80, x = x, y = -40, color = "secondary",
    on_click = { look.play "ui_positive", call("BuyHolder", method) } }
end

function look.shop(class, buy_class, item_class)
  return {
    ui.group "ShopHolder" {
      with = { [class] = { shop = ref "Shop", shoppingItem = shop_item(item_class), buyWindow = ref "BuyHolder",
        propertyPanel = ref "Shop/Window/Props", propertyParent = ref "Shop/Window/Props/Viewport/Content",
        rechargePanel = ref "Shop/Window/Recharge", rechargeParent = ref "Shop/Window/Recharge/Viewport/Content",
        propertyButton = ref "Shop/Window/PropsTab", rechargeButton = ref "Shop/Window/RechargeTab" } },
      ui.popup "Shop" { title = "Shop", width = 660, height = 1000, active = false,
        on_close = call("ShopHolder", "ShowOrHideshopping", false),
        shop_tab("PropsTab", "hammer", "Props", -150, "OnPropertyButtonClick"),
        shop_tab("RechargeTab", "diamonds", "Diamonds", 150, "OnRechargeButtonClick"),
        shop_page("Props", true), shop_page("Recharge", false),
      },
    },
    ui.group "BuyHolder" {
      with = { [buy_class] = { window = ref "Buy", propertyIcon = ref "Buy/Window/Icon", propertyName = ref "Buy/Window/Name",
        propertyBuyNumberText = ref "Buy/Window/Count", totalPriceText = ref "Buy/Window/Total/Text" } },
      ui.popup "Buy" { title = "Buy", width = 620, height = 660, active = false, on_close = call("BuyHolder", "Hide"),
        ui.icon "Icon" { sprite = "hammer", size = 110, top = 110 },
        ui.label "Name" { text = "", size = 34, top = 226, h = 44, w = 500 },
        ui.title "Count" { text = "0", size = 64, y = -40, w = 160, h = 80 },
        step_button("Sub10", "-10", "OnSub10ButtonClick", -230), step_button("Sub1", "-1", "OnSub1ButtonClick", -115),
        step_button("Add1", "+1", "OnAdd1ButtonClick", 115), step_button("Add10", "+10", "OnAdd10ButtonClick", 230),
        ui.chip "Total" { icon = "diamonds", text = "0", w = 200, y = -140 },
        ui.button "Ok" { text = "Buy", w = 300, bottom = 40, on_click = { look.play "ui_positive", call("BuyHolder", "OnOkButtonClick") } },
      },
    },
  }
end

-- The "you got" window over the shop, the cards and the buy window, which it closes with itself.
function look.got(class, line_class)
  return {
    ui.group "GotHolder" {
      with = { [class] = { propertyWindow = ref "Got", Item0 = got_line(line_class), parent = ref "Got/Window/Items",
        buyWindow = ref "BuyHolder" } },
      ui.popup "Got" { title = "You got", width = 620, height = 560, active = false,
        on_close = call("GotHolder", "OnOkButtonClick"),
        ui.image "Rays" { sprite = skin.rays(), color = "accent", size = 440, y = 10 },
        ui.row "Items" { w = 580, h = 220, y = 10, spacing = 14, align = "center" },
        ui.button "Ok" { text = "Great!", w = 300, bottom = 40,
          on_click = { look.play "ui_positive", call("GotHolder", "OnOkButtonClick") } },
      },
    },
  }
end

-- The nine effect sounds, in the order of their numbers, and the objects that play them and the music.
local EFFECTS = { "select", "bomb", "hebing", "lianxu", "gameover", "ui_positive", "great", "perfect", "unbelievable" }

function look.audio()
  return {
    object "Music" { with = { AudioSource = { clip = sound "music", loop = true, playOnAwake = true, volume = 0.45 } } },
    object "Effects" { with = { "AudioSource", "AudioSource", "AudioSource", "AudioSource" } },
    object "Audio" { with = { AudioSourceManager = {
      bgAudioSource = ref "Music", audioEffect = ref "Effects",
      audioClipLists = each(EFFECTS, function(name) return sound(name) end),
    } } },
  }
end

-- A button's sound.
function look.play(name)
  for index, effect in ipairs(EFFECTS) do
    if effect == name then return call("Audio", "PlayEffectAudio", index - 1) end
  end
  error("no effect sound " .. name)
end

-- Switches the music through `holder`, whose mark it carries: the mark shows while the music is off.
function look.music_button(holder, settings)
  return ui.icon_button "MusicButton" { icon = glyph "music", size = settings.size or 76, right = settings.right,
    top = settings.top, x = settings.x, y = settings.y,
    on_click = { look.play "ui_positive", call(holder, "OnMusicButtonClick") },
    ui.icon "NoMusic" { sprite = "🚫", size = 56, active = false },
  }
end

-- The rules, as the board shows them on a first game and the menu on asking; `close` is what its buttons call.
local function rule(name, icon, text, y)
  return ui.group(name) { h = 120, left = 30, right = 30, y = y,
    ui.icon "Icon" { sprite = icon, size = 76, left = 0 },
    ui.label "Text" { text = text, size = 27, align = "left", left = 96, right = 0, h = 110 },
  }
end

function look.rules(close)
  return ui.popup "NewHand" { title = "How to play", height = 900, active = false, on_close = close,
    rule("Swipe", "frame", "Swipe from the glowing frame towards a free cell to place the next number there.", 290),
    rule("Merge", "piece", "Three or more equal numbers that touch merge into one number higher.", 160),
    rule("Chain", "spark", "A grown piece that touches its new number merges again: chains score more!", 30),
    rule("Bomb", "bomb", "Two 7s make a bomb that clears everything around it.", -100),
    rule("End", "revive", "The game ends when the framed piece has no free neighbour left.", -230),
    ui.button "Go" { text = "Got it!", w = 320, bottom = 40, on_click = { look.play "ui_positive", close } },
  }
end

return look
