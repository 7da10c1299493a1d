-- What the desktop shows in place of a store's payment sheet. It brings its own canvas and event system, so that it
-- works above any scene, and it looks like the system's rather than like a game's.

local INK, FAINT = "#26304a", "#66708c"

template "/PurchaseSheet" (ui.canvas "PurchaseSheet" {
  order = 30000,
  with = { "EventSystem", PurchaseSheet = { product = ref "Product" } },
  ui.dimmer "Dimmer" { color = "#0b1020b8" },
  ui.panel "Box" {
    w = 680, h = 520, bottom = 24, radius = 40, color = "white",
    ui.icon "Icon" { sprite = "🧾", size = 72, left = 40, top = 36 },
    ui.label "Heading" { text = 30, size = 42, color = INK, align = "left", left = 130, right = 40, top = 42 },
    ui.plate "Slip" { color = "#eaeef7", w = 600, h = 72, radius = 18, top = 130 },
    ui.label "Product" { size = 28, color = INK, w = 560, h = 64, top = 134 },
    ui.label "Note" { text = 31, size = 28, color = FAINT, w = 600, h = 140, top = 220 },
    ui.button "Cancel" { text = 32, color = "#9aa7c4", w = 288, x = -156, bottom = 44, on_click = call("PurchaseSheet", "Close", false) },
    ui.button "Confirm" { text = 33, w = 288, x = 156, bottom = 44, on_click = call("PurchaseSheet", "Close", true) },
  },
})
