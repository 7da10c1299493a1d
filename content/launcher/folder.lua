return {
  palette = { "sunset", frame = "#7d5cf0", secondary = "#35a7f5", shade = "#2b1a52", ink = "#4b3566", muted = "#8d76a3" },
  label = { "ZuTranslatorBehaviour", "mID" },
}
