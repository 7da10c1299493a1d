-- The Nibbet farm board: a meadow of grass, crops and pests, cleared by dragging chains.
return {
  namespace = "nibbet",
  palette = {
    "meadow", primary = "#5cc43a", secondary = "#2fb0c4", accent = "#ffbe2e", frame = "#b9773a", danger = "#ef5a43",
    surface = "#fff7df", card = "#fffdf4", well = "#efdcae", ink = "#5d3d1c", muted = "#9c7e52", shade = "#2f4a1f",
    sky_top = "#62c6f2", sky_bottom = "#d8f6b4",
  },
  label = { "NibbetLanguage", "TextId" },
}
