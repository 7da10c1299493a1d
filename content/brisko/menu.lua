-- The menu: what the player owns, the start of a game and the shop.

local look = use "look"
local play = look.play

local function counter(name, icon, x)
  return ui.chip(name) { icon = icon, text = "0", w = 200, h = 76, x = x, top = 40 }
end

local function prop_count(name, icon, x)
  return ui.card(name) { w = 150, h = 150, x = x, radius = 32,
    ui.icon "Icon" { sprite = icon, size = 76, y = 18 },
    ui.label "Count" { text = "0", size = 34, y = -44, w = 130, h = 44 },
  }
end

local shop_item = template(ui.card "ShopItem" { h = 120, radius = 30,
  ui.icon "Icon" { sprite = "diamonds", size = 80, left = 24 },
  ui.label "Name" { text = "", size = 32, align = "left", left = 124, right = 250, h = 60 },
  ui.button "Buy" { text = "", w = 210, h = 84, right = 20, color = "primary",
    ui.icon "Gem" { sprite = "diamonds", size = 40, left = 14 },
  },
})

local shop = ui.popup "Shop" { title = "Shop", width = 660, height = 1000, active = false, on_close = hide "Shop",
  ui.scroll "List" { fill = 30, top = 110, bottom = 40, spacing = 16, stretch = true },
}

scene "BKMain" {
  object "Music" { with = { AudioSource = { clip = sound "music", loop = true, playOnAwake = true, volume = 0.5 } } },
  object "Speaker" { with = { AudioSource = { playOnAwake = false } } },
  ui.stage { ui.group "Menu" {
    with = { MainUIManager = {
      backLifeNumberText = ref "Revives/Text", historyScoreText = ref "Best/Score", diamondsnumberText = ref "Diamonds/Text",
      hammerNumberText = ref "Hammers/Count", bombNumberText = ref "Bombs/Count", refreshNumberText = ref "Refreshes/Count",
      startButtonText = ref "Play/Text", newGameButton = ref "NewGame", shopPanel = shop, shopList = ref "Shop/Window/List/Viewport/Content",
      shopItem = shop_item,
    } },
    ui.backdrop "Backdrop" { pattern = "stars" },
    counter("Diamonds", "diamonds", -130),
    counter("Revives", "revive", 130),
    ui.group "Logo" { w = 600, h = 300, top = 150,
      ui.row "Pieces" { w = 560, h = 110, top = 0, spacing = 8, align = "center",
        each({ 1, 2, 3, 4, 5, 6 }, function(number)
          return ui.group("P" .. number) { w = 80, h = 92,
            ui.image "Body" { sprite = look.piece, w = 80, h = 92, color = look.number_colors[number] },
            ui.title "Num" { text = tostring(number), size = 40 },
          }
        end),
      },
      ui.title "Title" { text = "Brisko", size = 120, top = 120 },
      ui.label "Slogan" { text = "Swipe, merge, chain — don't run out of room!", size = 28, outline = true, bottom = 0, w = 640 },
    },
    ui.panel "Best" { w = 420, h = 150, y = 90, radius = 40,
      ui.icon "Cup" { sprite = "trophy", size = 90, left = 30 },
      ui.label "Caption" { text = "Best score", size = 28, color = "muted", left = 140, right = 20, top = 22, h = 40 },
      ui.title "Score" { text = "0", size = 56, color = "accent", left = 140, right = 20, bottom = 20, h = 70 },
    },
    ui.row "Props" { w = 520, h = 150, y = -110, spacing = 20, align = "center",
      prop_count("Hammers", "hammer"), prop_count("Bombs", "bomb"), prop_count("Refreshes", "refresh"),
    },
    ui.button "Play" { text = "Play", size = 56, w = 440, h = 130, y = -300, on_click = { play "ui_positive", call("Menu", "OnStartButtonClick") } },
    ui.button "NewGame" { text = "New game", w = 300, h = 90, y = -430, color = "secondary", active = false,
      on_click = { play "ui_positive", call("Menu", "OnNewGameButtonClick") } },
    ui.button "ShopButton" { icon = "diamonds", text = "Shop", w = 240, h = 96, bottom = 60, color = "accent",
      on_click = { play "ui_positive", call("Menu", "OnShopButtonClick") } },
    shop,
    look.tip_line(-210),
  } },
}
