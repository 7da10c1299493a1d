local scenery = use "scenery"

bundle "ui/Camp"

-- Logic/Game fills in the texts and listens to the buttons.
template(ui.group "Camp" {
  ui.image "Night" { sprite = scenery.night, fill = true, raycast = true },
  ui.title "Title" { text = "The camp", size = 72, top = 110 },
  ui.icon "Tent" { sprite = "⛺", size = 190, x = -130, y = -160 },
  ui.icon "Fire" { sprite = "🔥", size = 110, x = 90, y = -205 },
  ui.panel "Card" { left = 36, right = 36, bottom = 48, h = 270,
    ui.label "Line" { text = "", left = 32, right = 32, top = 24, h = 100 },
    ui.button "Greet" { text = "Say hello", w = 280, left = 32, bottom = 36 },
    ui.button "Restart" { text = "Restart", w = 280, right = 32, bottom = 36, color = "secondary" },
  },
})
