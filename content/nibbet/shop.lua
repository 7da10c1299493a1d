-- The shop with its two tabs, the quantity pop-up of a prop and the reward pop-up.

local art = use "art"

local row = template(ui.card "ShopItem" {
  w = 520, h = 120,
  with = { ShopItem = {
    _productNumText = ref "Count", _productNameText = ref "Name", _productPriceText = ref "Buy/Text", _productIcon = ref "Icon",
    _purchaseBtn = ref "Buy", _purchaseCoinIconGo = ref "Buy/Coin", _purchaseDiamondIconGo = ref "Buy/Gem",
  } },
  ui.image "Frame" { sprite = skin.circle(), color = "well", size = 96, left = 14 },
  ui.icon "Icon" { sprite = art.icons.diamond, size = 80, left = 22 },
  ui.label "Name" { text = "", size = 28, align = "left", left = 124, w = 220, top = 18 },
  ui.label "Count" { text = "", size = 32, color = "accent", outline = "#7a4a10", align = "left", left = 124, w = 200, bottom = 16 },
  ui.button "Buy" { text = "", w = 170, h = 72, right = 16, color = "primary", size = 28,
    label = { name = "Text", left = 40 },
    ui.icon "Coin" { sprite = art.icons.gold, size = 40, left = 10 },
    ui.icon "Gem" { sprite = art.icons.diamond, size = 40, left = 10 },
  },
})

local shop = ui.popup "ShopPanel" {
  title = 18002, height = 1000, active = false,
  with = { ShopPanel = {
    _closeBtn = ref "Close", _shopToggle = ref "Tabs/Packs", _propToggle = ref "Tabs/Props",
    _shopContentAreaGo = ref "PackArea", _propContentAreaGo = ref "PropArea",
    _shopItemParentTrans = ref "PackArea/Viewport/Content", _propItemParentTrans = ref "PropArea/Viewport/Content",
    _itemPrefab = row, _dimondsSprites = art.packs,
  } },
  ui.tabs "Tabs" { w = 520, top = 80,
    ui.tab "Props" { text = 18018, on = true },
    ui.tab "Packs" { text = 18019 },
  },
  ui.scroll "PropArea" { w = 560, h = 800, bottom = 30, spacing = 12, padding = 12, stretch = false },
  ui.scroll "PackArea" { w = 560, h = 800, bottom = 30, spacing = 12, padding = 12, stretch = false, active = false },
}

local function step(name, caption, x)
  return ui.button(name) { text = caption, w = 100, h = 80, x = x, y = 10, color = "secondary", size = 30 }
end

local buy = ui.popup "PropBuyPanel" {
  title = 18020, height = 640, width = 600, active = false,
  with = { PropBuyPanel = {
    _closeBtn = ref "Close", _cancelBtn = ref "Cancel", _confirmBtn = ref "Confirm",
    _addNumBtn = ref "Plus", _add10Btn = ref "Plus10", _reduceNumBtn = ref "Minus", _reduce10Btn = ref "Minus10",
    _propNumText = ref "Quantity/Text", _propPriceText = ref "Price/Text", _propNameText = ref "Name", _propIconImg = ref "Icon", _priceIconImg = ref "Price/Icon",
  } },
  ui.image "Frame" { sprite = skin.circle(), color = "well", size = 140, top = 80 },
  ui.icon "Icon" { sprite = art.icons.stick, size = 110, top = 96 },
  ui.label "Name" { text = "", size = 34, top = 226 },
  step("Minus10", "-10", -230), step("Minus", "-1", -120),
  ui.well "Quantity" { w = 110, h = 80, y = 10, ui.label "Text" { text = "1", size = 40, fill = 4 } },
  step("Plus", "+1", 120), step("Plus10", "+10", 230),
  ui.chip "Price" { icon = art.icons.gold, text = "0", w = 240, h = 60, y = -86, color = "frame" },
  ui.button "Cancel" { text = 18021, w = 230, left = 50, bottom = 40, color = "neutral" },
  ui.button "Confirm" { text = 18020, w = 230, right = 50, bottom = 40 },
}

local reward_item = template(ui.group "RewardItem" {
  w = 150, h = 190,
  ui.image "Frame" { sprite = skin.circle(), color = "well", size = 130, top = 0, ui.icon "Icon" { sprite = art.icons.gold, size = 96 } },
  ui.label "name" { text = "", size = 24, color = "muted", bottom = 34, w = 150 },
  ui.label "count" { text = "", size = 32, color = "accent", outline = "#7a4a10", bottom = 0, w = 150 },
})

local reward = ui.popup "RewardPanel" {
  title = 18022, height = 560, active = false, close = false,
  with = { RewardPanel = { _rewardBtn = ref "Collect", _propParentTrans = ref "Items", _propPrefab = reward_item } },
  ui.image "Rays" { sprite = skin.rays(), color = "accent", size = 420, y = 40, alpha = 0.6 },
  ui.row "Items" { w = 520, h = 200, y = 40, spacing = 16 },
  ui.button "Collect" { text = 18023, w = 320, bottom = 44 },
}

return { shop = shop, buy = buy, reward = reward, reward_item = reward_item }
