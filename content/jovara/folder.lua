return {
  namespace = "jovara",
  palette = { "ocean", primary = "#ff8a3d", secondary = "#36b5e8", accent = "#ffd23f", frame = "#3a5fd9", ink = "#24325e", muted = "#5b6c9c" },
  label = { "JovaraLanguageSetting", "TextId" },
}
