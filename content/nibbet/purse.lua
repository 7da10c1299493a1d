-- The gold and the diamonds at the top of the home and play screens, each with its way into the shop.

local art = use "art"

return function()
  return {
    ui.chip "Coins" { icon = art.icons.gold, text = "0", w = 220, h = 58, left = 26, top = 26,
      ui.icon_button "Add" { icon = glyph "plus", size = 50, right = -14, color = "primary" } },
    ui.chip "Diamonds" { icon = art.icons.diamond, text = "0", w = 200, h = 58, left = 282, top = 26,
      ui.icon_button "Add" { icon = glyph "plus", size = 50, right = -14, color = "primary" } },
  }
end
