-- The fund, the month cards, the recharge event and the handbook.

local art = use "art"
local shop = use "shop"

local fund_row = template(ui.card "FundItem" {
  w = 540, h = 104,
  with = { FundItem = {
    _diamondsText = ref "Diamonds", _scoreText = ref "Score", _claimBtn = ref "Claim", _claimGrayGo = ref "Grey", _claimedGo = ref "Done",
  } },
  ui.icon "Gem" { sprite = art.icons.diamond, size = 64, left = 16 },
  ui.label "Diamonds" { text = "", size = 30, color = "accent", outline = "#7a4a10", align = "left", left = 92, w = 240, top = 12 },
  ui.label "Score" { text = "", size = 24, color = "muted", align = "left", left = 92, w = 260, bottom = 14 },
  ui.button "Claim" { text = 18025, w = 150, h = 68, right = 14, size = 28 },
  ui.button "Grey" { text = 18025, w = 150, h = 68, right = 14, size = 28, color = "neutral", interactable = false },
  ui.chip "Done" { icon = glyph "check", text = 18026, w = 160, h = 56, right = 14, color = "primary" },
})

local fund = ui.popup "FundPanel" {
  title = 18024, height = 1040, active = false,
  with = { FundPanel = {
    _closeBtn = ref "Close", _confirmBtn = ref "Ok", _fundRechargeBtn = ref "Buy", _itemPrefab = fund_row,
    _itemParentTrans = ref "Rows", _profitText = ref "Profit", _totalDiamondText = ref "Total", _fundPriceText = ref "Buy/Text",
  } },
  ui.label "Profit" { text = "", size = 40, color = "danger", top = 80, w = 540 },
  ui.label "Total" { text = "", size = 30, top = 132, w = 540 },
  ui.label "Note" { text = 18046, size = 24, color = "muted", top = 176, w = 540, h = 60 },
  ui.column "Rows" { w = 540, h = 670, top = 244, spacing = 8, align = "top" },
  ui.button "Buy" { text = "", icon = "💰", w = 250, left = 50, bottom = 40, color = "accent" },
  ui.button "Ok" { text = 18017, w = 230, right = 50, bottom = 40 },
}

-- An offer's corner: the price to buy it, the claim once it is earned, and the mark once it is claimed.
local function offer_buttons(width, bottom)
  return {
    ui.button "Buy" { text = "", w = width, h = 74, right = 18, bottom = bottom, color = "accent" },
    ui.button "Claim" { text = 18025, w = width, h = 74, right = 18, bottom = bottom },
    ui.chip "Done" { icon = glyph "check", text = 18026, w = 170, h = 56, right = 18, bottom = bottom + 8, color = "primary" },
  }
end

local function card_row(name, y, tint, emoji)
  return ui.card(name) {
    w = 540, h = 320, y = y,
    with = { MonthlyCardItem = {
      _monthCardName = ref "Name", _remainDayText = ref "Days", _diamondValueText = ref "Value", _priceText = ref "Buy/Text",
      _purchaseMonthcardBtn = ref "Buy", _claimMonthcardRewardBtn = ref "Claim", _claimGo = ref "Done",
      _ownedUntilText = ref "Until",
      _rewardPropPrefabs = shop.reward_item, _rewardParentTrans = ref "Rewards",
    } },
    ui.image "Band" { sprite = skin.rounded(22), color = tint, w = 540, h = 70, top = 0 },
    ui.icon "Emblem" { sprite = emoji, size = 64, left = 14, top = 3 },
    ui.title "Name" { text = "", size = 36, align = "left", left = 92, w = 250, top = 10 },
    ui.label "Value" { text = "", size = 24, color = "white", align = "right", right = 20, w = 220, top = 20 },
    ui.label "Every" { text = 18028, size = 24, color = "muted", align = "left", left = 24, w = 200, h = 36, top = 78 },
    ui.label "Until" { text = "", size = 22, color = "primary", align = "right", right = 20, w = 330, h = 36, top = 80 },
    ui.row "Rewards" { w = 480, h = 150, left = -60, top = 112, spacing = 10, scale = 0.7 },
    ui.label "Days" { text = "", size = 26, color = "secondary", align = "left", left = 24, w = 240, bottom = 28 },
    offer_buttons(190, 16),
  }
end

local cards = ui.popup "MonthlyCardPanel" {
  title = 18027, height = 860, active = false,
  with = { MonthlyCardPanel = { _closeBtn = ref "Close", _cardItemList = { ref "Silver", ref "Gold" } } },
  card_row("Silver", 170, "#9fb3c8", "🥈"), card_row("Gold", -190, "#e8b33a", "🥇"),
}

local function activity_row(name, y)
  return ui.card(name) {
    w = 540, h = 240, y = y,
    with = { ActivityItem = {
      _diamondValueText = ref "Value", _priceText = ref "Buy/Text", _rechargedBtn = ref "Buy", _claimRewardBtn = ref "Claim",
      _claimGo = ref "Done", _rewardPropPrefabs = shop.reward_item, _rewardParentTrans = ref "Rewards",
    } },
    ui.label "Value" { text = "", size = 28, color = "ink", align = "left", left = 24, w = 360, top = 14 },
    ui.row "Rewards" { w = 330, h = 150, left = 10, bottom = 14, spacing = 6, scale = 0.8 },
    offer_buttons(170, 24),
  }
end

local activity = ui.popup "ActivityPanel" {
  title = 18029, height = 940, active = false,
  with = { ActivityPanel = { _closeBtn = ref "Close", _itemList = { ref "First", ref "Second", ref "Third" } } },
  activity_row("First", 250), activity_row("Second", 0), activity_row("Third", -250),
}

local atlas_row = template(ui.card "AtlasItem" {
  w = 540, h = 110,
  with = { AtlasItem = {
    _atlasIconImg = ref "Icon", _atlasNameText = ref "Name", _chessTypeText = ref "Group", _minEliminateText = ref "Chain/Min",
    _maxEliminateText = ref "Chain/Max", _lockText = ref "Lock/Text", _lockAreaGo = ref "Lock", _eliminateAreaGo = ref "Chain",
  } },
  ui.image "Icon" { sprite = art.pieces[1], size = 92, left = 10 },
  ui.label "Name" { text = "", size = 30, align = "left", left = 116, w = 200, top = 14 },
  ui.label "Group" { text = "", size = 22, color = "muted", align = "left", left = 116, w = 200, bottom = 16 },
  ui.group "Chain" { w = 210, h = 90, right = 14,
    ui.label "MinName" { text = 18051, size = 22, color = "muted", x = -52, y = 22, w = 100 },
    ui.label "Min" { text = "", size = 34, color = "secondary", x = -52, y = -14, w = 100 },
    ui.label "MaxName" { text = 18052, size = 22, color = "muted", x = 52, y = 22, w = 100 },
    ui.label "Max" { text = "", size = 34, color = "danger", x = 52, y = -14, w = 100 },
  },
  ui.group "Lock" { w = 230, h = 90, right = 10,
    ui.icon "Padlock" { sprite = glyph "lock", size = 40, left = 0, color = "muted" },
    ui.label "Text" { text = "", size = 22, color = "ink", left = 44, w = 186, h = 84, align = "left" },
  },
})

local handbook = ui.popup "HandbookPanel" {
  title = 18004, height = 1100, active = false,
  with = { HandbookPanel = {
    _closeBtn = ref "Close", _confirmBtn = ref "Ok", _itemPrefab = atlas_row, _itemParentTrans = ref "Rows/Viewport/Content",
    _atlasLightSprite = art.pieces, _atlasDarkSprite = art.darks,
  } },
  ui.scroll "Rows" { w = 570, h = 860, top = 80, spacing = 8, padding = 10, stretch = false },
  ui.button "Ok" { text = 18017, w = 300, bottom = 36 },
}

return { fund = fund, cards = cards, activity = activity, handbook = handbook }
