-- The Brisko puzzle: a hub that outlives its two scenes, the menu "BKMain" and the board "BKGame".
return {
  namespace = "brisko",
  palette = { "night", primary = "#ff8a3d", secondary = "#38b6ff", accent = "#ffd23e", frame = "#7d5cf0",
              sky_top = "#1b1450", sky_bottom = "#5a2a8f" },
}
