bundle "ui/ChatPanel"

-- A chat line over the game socket. ChatPanel.lua masks the words that the game forbids before a line goes out.
template(ui.popup "ChatPanel" { title = "Chat", width = 660, height = 900,
  ui.scroll "Lines" { top = 90, left = 30, right = 30, bottom = 150, spacing = 8, padding = 14, stretch = true },
  ui.input "Say" { hint = "Say something…", left = 30, bottom = 40, w = 420, h = 84, limit = 60 },
  ui.button "Send" { text = "Send", right = 30, bottom = 40, w = 150, h = 84, color = "primary" },
})

-- One line: the speaker's face, which ChatPanel.lua sets from the bundle "atlas/Faces", and the words.
template(ui.group "ChatLine" { h = 64,
  ui.image "Face" { w = 52, h = 52, left = 0, color = "white" },
  ui.label "Text" { text = "", left = 64, right = 0, top = 0, bottom = 0, size = 28, align = "left", wrap = true },
})

bundle "atlas/Faces"

sprite "keeper" { emoji = "🧙" }
sprite "traveller" { emoji = "🧳" }
