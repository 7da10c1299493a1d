-- The Nibbet scene: its managers, and one canvas that holds every screen and pop-up.

local art = use "art"
local sounds = use "sounds"
local play = use "play"
local screens = use "screens"
local shop = use "shop"
local offers = use "offers"

local function resource(kind, sprite, text)
  return { ResourceIndex = kind, ResourceSprite = sprite, LanguageID = text_id(text), Count = 0 }
end

local toast = ui.group "TopTip" {
  w = 620, h = 96, y = 120, active = false,
  with = { TopTip = { _tipText = ref "Plate/Text" } },
  ui.plate "Plate" { color = color.alpha("shade", 0.88), w = 620, h = 96, radius = 48,
    ui.label "Text" { text = "", size = 30, color = "white", fill = 12 },
  },
}

local banner = ui.group "GameOverPanel" {
  active = false, with = { GameOverPanel = {} },
  ui.dimmer "Dimmer" {},
  ui.ribbon "Banner" { text = 18013, size = 52, w = 600, h = 140, color = "danger" },
}

local camera = ui.camera "Main Camera" {}

scene "NibbetScene" {
  object "NibbetGame" {
    with = {
      NibbetManager = { ResourceInfoList = {
        resource("Gold", art.icons.gold, 18036), resource("Diamond", art.icons.diamond, 18019),
        resource("Stick", art.icons.stick, 18039), resource("Insecticide", art.icons.insecticide, 18038),
        resource("Weeding", art.icons.weeding, 18037), resource("Harvest", art.icons.harvest, 18040),
        resource("Fukubukuro", art.icons.bag, 18041), resource("BigFukubukuro", art.icons.big_bag, 18042),
      } },
      PlayerManager = {}, AduitGameMgr = {},
    },
  },
  object "GameLogicMgr" {
    with = { GameLogicMgr = {}, AudioSource = { clip = sounds.music, loop = true, playOnAwake = false, volume = 0.55 } },
    object "Click" { with = { AudioSource = { clip = sounds.click, playOnAwake = false } } },
  },
  camera,
  ui.events "EventSystem" {},
  ui.canvas "MainCanvas" {
    camera = camera,
    -- Behind both screens, which keep below a notch: the sky fills the strip beside it. The sun keeps to its corner,
    -- the tree and the house to the sides of the hills and the rest to their middle, each at its shape on any screen.
    ui.image "Sky" { sprite = art.sky, fill = true, raycast = true,
      -- Below a notch too, so that the sun stays where it stands beside the screens' top rows.
      ui.group "Scenery" { with = { ScreenAdaptation = { mAdaptationMode = "TopBlack" } },
        ui.image "Sun" { sprite = art.sun, size = 140, right = 50, top = 80 },
        ui.icon "Tree" { sprite = "🌳", size = 110, left = 25, bottom = 255 },
        ui.icon "House" { sprite = "🏡", size = 130, right = 45, bottom = 235 },
        ui.icon "Flower" { sprite = "🌻", size = 54, x = -180, bottom = 193 },
        ui.icon "Cow" { sprite = "🐄", size = 70, x = 120, bottom = 165 },
      },
    },
    ui.group "Panel" { play, screens.home },
    -- The pop-ups keep below a notch too; their dimmers reach over the strip beside it.
    ui.group "PopPanel" { fill = true, with = { ScreenAdaptation = { mAdaptationMode = "TopBlack" } },
      screens.pause, screens.result, shop.shop, offers.fund, offers.cards, offers.activity, offers.handbook,
      screens.guide, shop.buy, shop.reward,
    },
    ui.group "temp" { banner, toast },
    object "Registry" { with = { PanelManager = {} } },
  },
}
