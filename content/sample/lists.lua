bundle "ui/ListsPanel"

-- Ten thousand rows down and ten thousand cards across, each list with a handful of reused items; the news bar
-- above them. ListsPanel.lua numbers the items, opens a row, and jumps back to a row that the player types.
local ROW_H, CARD_W, CARD_H = 110, 150, 168
local NEWS_PITCH, NEWS_W = 720, 640

-- A row of the long list, as wide as the list. Its first child "Inner" is the part that moves aside when another row opens; "Detail"
-- shows under the open row, in the room that the rows below make.
template(ui.group "ListRow" { left = 12, right = 12, top = 0, h = ROW_H,
  ui.card "Inner" { fill = true, color = "card", radius = 22,
    ui.plate "Dot" { w = 76, h = 76, left = 18, color = "primary", radius = 38,
      ui.icon "Log" { sprite = "🪵", size = 50 },
    },
    ui.label "Index" { text = "", left = 112, right = 100, top = 14, h = 46, size = 32, align = "left",
      with = { KeFontColor2 = { type = 0 } } },
    ui.label "Note" { text = "", left = 112, right = 100, bottom = 14, h = 34, size = 24, align = "left", color = "muted" },
    ui.toggle "Open" { w = 64, h = 64, right = 18, icon = glyph "up",
      background = { ui.icon "Arrow" { sprite = glyph "down", size = 40, color = "muted" } } },
  },
  ui.panel "Detail" { h = ROW_H - 6, left = 24, right = 24, y = -(ROW_H + 12), color = "well", radius = 20, active = false,
    ui.icon "Lamp" { sprite = "🏕️", size = 64, left = 20 },
    ui.label "Text" { text = "", left = 100, right = 20, top = 8, bottom = 8, size = 24, align = "left", wrap = true },
  },
})

-- A card of the list across; ListsPanel.lua shows one of its faces by the card's number.
local CARD_FACES = { "⭐", "🍀", "🔥", "💧", "🌙" }

template(ui.card "ListCard" { w = CARD_W, h = CARD_H, anchor = { 0, 0.5 }, color = "card", radius = 22,
  ui.group "Faces" { fill = true,
    each(CARD_FACES, function(face, i) return ui.icon("Face" .. i) { sprite = face, size = 64, top = 16 } end),
  },
  ui.label "Index" { text = "", left = 8, right = 8, bottom = 20, h = 50, size = 34,
    with = { KeFontColor2 = { type = 1 } } },
})

local function news_copy(index)
  return ui.label("Line" .. index) { text = "", w = NEWS_W, h = 56, size = 28, align = "left", color = "white", outline = true }
end

template(ui.group "ListsPanel" {
  ui.plate "Back" { fill = true, color = "sky_bottom", raycast = true },
  -- Everything a player touches keeps clear of the notch.
  ui.group "Safe" { fill = true, with = { ScreenAdaptation = { mAdaptationMode = "TopBlack" } },
    ui.ribbon "Title" { text = "Long lists", top = 40, w = 520 },
    ui.close "Close" { right = 24, top = 44 },
    ui.panel "News" { left = 28, right = 28, top = 150, h = 64, color = "secondary", radius = 32,
      ui.icon "Horn" { sprite = "📣", size = 48, left = 14 },
      ui.group "Strip" { left = 72, right = 24, top = 0, bottom = 0, clip = true,
        object "Bar" { w = 3 * NEWS_PITCH - 80, h = 56, left = 0, anchor = { 0, 0.5 }, pivot = { 0, 0.5 },
          with = { ZuBroadBarScroll = { moveSpeed = 3 } },
          ui.row "Copies" { fill = true, spacing = NEWS_PITCH - NEWS_W, align = "left",
            news_copy(1), news_copy(2), news_copy(3),
          },
        },
      },
    },
    ui.scroll "Rows" { class = "ZuScrollRect", length = 0, left = 28, right = 28, top = 232, bottom = 480,
      with = { ZuLoopDrag = { arrangeType = "Vertical", spacing = 12, deltaMove = ROW_H + 12, ListHasToggle = true,
                              TogglePath = "Inner/Open", ChildName = "Inner", itemTemplate = template "ListRow",
                              mask = ref "Viewport", container = ref "Viewport/Content" },
               ZuScrollRect = { movementType = "Elastic", decelerationRate = 0.2 } },
    },
    ui.row "Jump" { left = 28, right = 28, bottom = 384, h = 80, spacing = 16,
      ui.input "Row" { hint = "Row", w = 300, h = 80, limit = 6, content_type = "IntegerNumber" },
      ui.button "Go" { text = "Open row", flex = 1, h = 80, color = "accent", icon = glyph "next" },
    },
    ui.scroll "Cards" { class = "ZuScrollRect", horizontal = true, length = 0, left = 28, right = 28, bottom = 170, h = 196,
      with = { ZuLoopDrag = { arrangeType = "Horizontal", spacing = 14, itemTemplate = template "ListCard",
                              mask = ref "Viewport", container = ref "Viewport/Content" },
               ZuScrollRect = { movementType = "Elastic", decelerationRate = 0.2 } },
    },
    ui.button "Lineup" { text = "Lineup", icon = "🛡️", left = 28, right = 28, bottom = 50, h = 96, color = "primary" },
  },
})
