local scenery = use "scenery"

bundle "ui/HomePanel"

-- HomePanel.lua fills in the texts and binds the buttons; the guide's hint points at "Styles" the first time.
local function menu_button(name, icon, text, color)
  return ui.button(name) { icon = icon, text = text, stacked = true, w = 150, h = 176, color = color, image = { size = 78 } }
end

-- The panel keeps below a notch; HomePanel.lua keeps the night sky at its shape on every screen.
template(ui.group "HomePanel" { with = { ScreenAdaptation = { mAdaptationMode = "TopBlack" } },
  ui.image "Night" { sprite = scenery.night, fill = true, raycast = true },
  ui.title "Title" { text = "The camp", size = 72, top = 110 },
  ui.chip "Warmth" { icon = "🔥", text = "0", left = 30, top = 40, w = 170, color = "shade" },
  ui.row "Corner" { right = 28, top = 34, w = 260, h = 88, spacing = 16, align = "right",
    ui.switch "Music" { on = true, w = 108 },
    ui.icon_button "Restart" { icon = glyph "retry", size = 80 },
  },
  ui.button "Tale" { icon = "📖", text = "A tale", left = 30, top = 236, w = 230, h = 92, color = "accent", image = { size = 52 } },
  ui.button "Town" { icon = "🏘", text = "Town", left = 30, top = 344, w = 230, h = 92, color = "primary", image = { size = 52 } },
  ui.button "Battle" { icon = "⚔", text = "Battle", left = 30, top = 452, w = 230, h = 92, color = "danger", image = { size = 52 } },
  ui.icon "Tent" { sprite = "⛺", size = 150, x = -140, y = 16 },
  ui.icon "Fire" { sprite = "🔥", size = 110, x = 90, y = -105 },
  ui.panel "Card" { left = 28, right = 28, bottom = 40, h = 390,
    ui.label "Line" { text = "", left = 32, right = 32, top = 26, h = 100 },
    ui.row "Menu" { left = 24, right = 24, bottom = 30, h = 176, spacing = 14, share = true,
      menu_button("Styles", "🎨", "Styles", "accent"),
      menu_button("Chat", "💬", "Chat", "primary"),
      menu_button("Lists", "📜", "Lists", "danger"),
      menu_button("Stoke", "🪵", "Hold", "secondary"),
    },
  },
  ui.group "Hint" { w = 320, h = 150, left = 24, bottom = 425, active = false,
    ui.panel "Bubble" { w = 320, h = 110, top = 0, color = "white", radius = 28,
      ui.label "Text" { text = "", fill = 14, size = 26 },
    },
    ui.icon "Arrow" { sprite = glyph "down", size = 48, bottom = -6, color = "white" },
  },
})
