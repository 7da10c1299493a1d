-- The hub's own scene: the hub starts here, reads the tables and goes on to the menu. It stays on screen only when a
-- table stops the game, and then names it.

use "look"  -- The items' pictures.

scene "BKHub" {
  object "GlobalManager" { with = { GlobalManager = { messageText = ref "Message",
      backLifeSprite = sprite "revive", hammerSprite = sprite "hammer", refreshSprite = sprite "refresh",
      bombSprite = sprite "bomb", goldMonthlyCardSprite = sprite "gold", silverMonthlyCardSprite = sprite "silver",
      copperMonthlyCardSprite = sprite "copper", diamondsSprite = sprite "diamonds" },
    ReadCreateRateTextAsset = { textAsset = text_asset "BriskoCreateRate" },
    ReadScoreTextAsset = { textAsset = text_asset "BriskoScore" },
    ReadScoreGivePropertyTextAsset = { textAsset = text_asset "BriskoScoreGiveProperty" },
    ReadSeriesHitGivePropertyTextAsset = { textAsset = text_asset "BriskoSeriesHitGiveProperty" },
    ReadShoppingTextAsset = { textAsset = text_asset "BriskoShop" },
    ReadMonthlyCardTextAsset = { textAsset = text_asset "BriskoMonthlyCard" },
    ReadWelfareTextAsset = { textAsset = text_asset "BriskoWelfare" },
    ReadPropertyMaxNumberTextAsset = { textAsset = text_asset "BriskoPropertyMaxNumber" },
  } },
  ui.stage {
    ui.backdrop "Backdrop" { pattern = "stars" },
    ui.title "Logo" { text = "Brisko", size = 110, y = 120 },
    ui.label "Message" { text = "", size = 30, outline = true, w = 620, h = 200, y = -80 },
  },
}
