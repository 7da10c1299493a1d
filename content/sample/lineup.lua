bundle "ui/LineupPanel"

-- The names that begin with "_" are those that the drafted component of the panel looks up.
-- Six heroes on six places: drag one onto another place and the two trade. Beside them the carousel of the
-- heroes in reserve, the one level with its middle shown largest. LineupPanel.lua names them and reports a trade.
local HEROES = { "🦊", "🐻", "🦉", "🐺", "🐸", "🦁" }
local RESERVE = { "🐯", "🐼", "🐨", "🐰", "🐧", "🐙", "🦄", "🐲" }
-- Places in the middle of the screen, in order: two columns of three.
local PLACES = { { -8, 200 }, { 212, 200 }, { -8, -20 }, { 212, -20 }, { -8, -240 }, { 212, -240 } }

local function slot(place)
  local at = PLACES[place]
  return ui.well("Slot" .. place) { w = 200, h = 200, x = at[1], y = at[2], radius = 26,
    ui.label "Place" { text = tostring(place), size = 44, color = "muted", bottom = 8, h = 56, left = 12, align = "left" },
  }
end

local function card(place)
  local at = PLACES[place]
  return ui.card("Card" .. place) { w = 184, h = 184, x = at[1], y = at[2], color = "card", radius = 24,
    ui.icon "Face" { sprite = HEROES[place], size = 104, top = 14 },
    ui.label "Name" { text = "", left = 6, right = 6, bottom = 10, h = 46, size = 28,
      with = { KeFontColor2 = { type = 3 } } },
  }
end

local function reserve(index)
  return ui.card("Hero" .. index) { w = 170, h = 170, color = "card", radius = 85,
    ui.icon "Face" { sprite = RESERVE[index], size = 110 },
  }
end

template(ui.group "LineupPanel" {
  ui.plate "Back" { fill = true, color = "sky_bottom", raycast = true },
  ui.group "Safe" { fill = true, with = { ScreenAdaptation = { mAdaptationMode = "TopBlack" } },
    ui.ribbon "_Title" { text = "Lineup", top = 40, w = 520 },
    ui.close "_Close" { right = 24, top = 44 },
    ui.label "_Tip" { text = "", left = 30, right = 30, top = 150, h = 80, size = 28, outline = true, wrap = true },
    ui.scroll "Reserve" { x = -232, w = 200, top = 250, bottom = 170, spacing = 12, padding = 40, color = "well",
      with = { UIRoate = { items = each(#RESERVE, function(_, i) return ref("Viewport/Content/Hero" .. i) end),
                           maxScale = 1, minScale = 0.5, scaleStep = 2 } },
      each(#RESERVE, function(_, i) return reserve(i) end),
    },
  },
  -- Centred on the pop-up layer, so that places, cards and the pointer share one frame.
  ui.group "Board" { fill = true, with = { "DragImagePosTool" },
    ui.group "Slots" { fill = true, each(6, function(_, place) return slot(place) end) },
    ui.group "Cards" { fill = true, each(6, function(_, place) return card(place) end) },
    ui.group "Lifted" { fill = true },
  },
  ui.label "_Moved" { text = "", left = 40, right = 40, bottom = 60, h = 80, size = 30, outline = true },
})
