-- The audit game: the single-player game of "GameScene".
return {
  namespace = "DrovicGame",
  palette = { "meadow", primary = "#3fa66b", secondary = "#f2a93b", accent = "#ffc83d" },
  label = { "AuditLanguageSetting", "TextId" },
}
