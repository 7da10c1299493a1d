return {
  palette = {
    "sunset", frame = "#7d5cf0", secondary = "#35a7f5", neutral = "#a596d1", shade = "#2b1a52", ink = "#4b3566", muted = "#7a6394",
  },
  label = { "ZuTranslatorBehaviour", "mID" },
}
