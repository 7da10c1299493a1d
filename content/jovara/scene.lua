-- The merge game's scene: its managers, the lists of goods, and every screen under "MainCanvas".

local board, screens, shop = use "board", use "screens", use "shop"

local function prop(kind, count) return { resType = kind, count = count } end

local goods = {
  rechargeConfList = {
    { IOSOrderId = "card1", OrderNo = 1, OrderName = "10635", Dollar = 0.99, Diamond = 60 },
    { IOSOrderId = "card2", OrderNo = 2, OrderName = "10636", Dollar = 2.99, Diamond = 180 },
    { IOSOrderId = "card3", OrderNo = 3, OrderName = "10637", Dollar = 4.99, Diamond = 300 },
    { IOSOrderId = "diamond1", OrderNo = 4, OrderName = "10638", Dollar = 0.99, Diamond = 100, iconIndex = 0 },
    { IOSOrderId = "diamond2", OrderNo = 5, OrderName = "10639", Dollar = 4.99, Diamond = 550, iconIndex = 1 },
    { IOSOrderId = "diamond3", OrderNo = 6, OrderName = "10640", Dollar = 9.99, Diamond = 1200, iconIndex = 2 },
  },
  propConfList = {
    { name = "hammer", getType = "Hammer", getCount = 1, cost = 30 },
    { name = "heart", getType = "Life", getCount = 1, cost = 20 },
    { name = "minus one", getType = "ReduceOne", getCount = 1, cost = 20 },
    { name = "plus two", getType = "AddTwo", getCount = 1, cost = 25 },
    { name = "potion", getType = "Revitalizer", getCount = 1, cost = 50 },
  },
  resSprites = { emoji "💎", emoji "🧪", emoji "🔨", emoji "❤️", sprite "minus_one", sprite "plus_two", emoji "🥉", emoji "🥈", emoji "🥇" },
  resName = { "10618", "10634", "10630", "10631", "10632", "10633", "10635", "10636", "10637" },
  activityConfList = {
    { needRechargeDiamonds = 100, needDollars = 0.99, OrderNo = 4, props = { prop("Hammer", 2), prop("Life", 2) } },
    { needRechargeDiamonds = 500, needDollars = 4.99, OrderNo = 5, props = { prop("Revitalizer", 2), prop("AddTwo", 3), prop("ReduceOne", 3) } },
    { needRechargeDiamonds = 1000, needDollars = 9.99, OrderNo = 6, props = { prop("Revitalizer", 5), prop("Hammer", 5), prop("Diamond", 200) } },
  },
  monthlyCardConfList = {
    { name = "10635", value = 600, OrderNo = 1, props = { prop("Diamond", 20), prop("Life", 1) } },
    { name = "10636", value = 1800, OrderNo = 2, props = { prop("Diamond", 60), prop("Hammer", 1), prop("Life", 1) } },
    { name = "10637", value = 3000, OrderNo = 3, props = { prop("Diamond", 100), prop("Revitalizer", 1), prop("Hammer", 2) } },
  },
}

local first_record = { life = 5, hammer = 2, reduceOne = 2, addTwo = 2, rvitalizer = 1, diamonds = 100 }

local camera = ui.camera "Main Camera" {}

scene "JovaraScene" {
  camera,
  ui.events "EventSystem" {},
  ui.canvas "MainCanvas" { camera = camera,
    -- Behind the screens, which keep below a notch: the bubbles fill the strip beside it.
    ui.group "BG" { ui.backdrop "Backdrop" { pattern = "bubbles" } },
    ui.group "Panel" { board, screens.home },
    ui.group "PopPanel" {
      screens.pause, shop.shop, screens.result, screens.revive, shop.bags, shop.cards, shop.potion, screens.tutorial,
    },
    ui.group "temp" {
      shop.congratulations,
      ui.panel "TopTip" { active = false, w = 600, h = 100, y = 380, radius = 50, color = color.alpha("shade", 0.9),
        with = { TopTip = { _tipText = ref "Text" } },
        ui.label "Text" { text = "", size = 32, color = "white", fill = 14 },
      },
      ui.group "GameOverPanel" { active = false, with = { "GameOverPanel" },
        ui.dimmer "Dimmer" {},
        ui.title "Text" { text = 10612, size = 110, color = "danger" },
      },
      shop.daoju,
    },
  },
  object "GameLogicMgr" { with = {
    { AudioSource = { clip = sound "theme", loop = true, playOnAwake = false, volume = 0.5 } },
    { AudioSource = { clip = sound "click", playOnAwake = false } },
    "GameLogicMgr",
  } },
  object "PlayerManager" { with = { PlayerManager = { currentPlayer = first_record } } },
  object "PanelManager" { with = { "PanelManager" } },
  object "JovaraManager" { with = { JovaraManager = goods } },
}
