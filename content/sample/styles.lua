bundle "ui/StylesPanel"

-- Every text style, sixteen to a page. StylesPanel.lua names the cells and pages with ScrollDragPosition.
local PAGES, PER_PAGE, STYLES = 3, 16, 46

local function cell(index)
  local style = index - 1
  return ui.card("Style" .. style) { color = "#7d8fc4", radius = 18,
    ui.label "Text" { text = "", size = 34, with = { KeFontColor = { type = style == 0 and "None" or "_" .. style } } },
  }
end

local function page(number)
  local first = (number - 1) * PER_PAGE + 1
  return ui.group("Page" .. number) { w = 720, h = 900, left = (number - 1) * 720, anchor = { 0, 0.5 }, pivot = { 0, 0.5 },
    ui.grid "Cells" { cell = { 320, 96 }, columns = 2, spacing = 16, padding = 24, align = "top",
      each(math.min(PER_PAGE, STYLES - first + 1), function(_, i) return cell(first + i - 1) end),
    },
  }
end

-- The pages are one page wide whatever the screen, so that a wider one shows no piece of the next; everything a
-- player touches keeps clear of the notch.
template(ui.group "StylesPanel" {
  ui.plate "Back" { fill = true, color = "sky_bottom", raycast = true },
  ui.group "Safe" { fill = true, with = { ScreenAdaptation = { mAdaptationMode = "TopBlack" } },
    ui.ribbon "Title" { text = "Text styles", top = 40, w = 520 },
    ui.close "Close" { right = 24, top = 44 },
    ui.group "Pages" { w = 720, top = 170, bottom = 190, clip = true,
      with = { ScrollRect = { horizontal = true, vertical = false, inertia = false, movementType = "Unrestricted",
                              content = ref "Strip", viewport = ref "." },
               ScrollDragPosition = { contanier = ref "Strip" } },
      ui.hit "Catch" { fill = true },
      ui.group "Strip" { w = PAGES * 720, left = 0, top = 0, bottom = 0, anchor = { 0, 0.5 }, pivot = { 0, 0.5 },
        each(PAGES, function(_, number) return page(number) end),
      },
    },
    ui.row "Footer" { bottom = 50, h = 100, w = 520, spacing = 30, align = "center",
      ui.icon_button "Left" { icon = glyph "back", size = 96 },
      ui.label "Page" { text = "1 / 3", w = 240, size = 40, outline = true },
      ui.icon_button "Right" { icon = glyph "next", size = 96 },
    },
  },
})
