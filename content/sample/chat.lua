bundle "ui/ChatPanel"

-- A chat line over the game socket. ChatPanel.lua masks the words that the game forbids before a line goes out.
template(ui.popup "ChatPanel" { title = "Chat", width = 660, height = 900,
  ui.scroll "Lines" { top = 90, left = 30, right = 30, bottom = 150, spacing = 8, padding = 14, stretch = true },
  ui.input "Say" { hint = "Say something…", left = 30, bottom = 40, w = 420, h = 84, limit = 60 },
  ui.button "Send" { text = "Send", right = 30, bottom = 40, w = 150, h = 84, color = "primary" },
})

template(ui.label "ChatLine" { text = "", h = 56, size = 28, align = "left", wrap = true })
