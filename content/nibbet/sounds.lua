-- The farm's music and effect sounds.

local tune = music "farm_tune" {
  tempo = 112, chords = "G Em C D", backing = "lively",
  { "marimba", "B4 . D5 G5 . D5 B4 . | G4 . B4 E5 . B4 G4 . | E4 . G4 C5 . E5 G5 . | F#5 . A5 D5 - . . ." },
  { "flute", ". . . . D6 - B5 . | . . . . E6 - B5 . | . . . . G6 - E6 . | A5 - - - . . . .", volume = 0.5 },
}

return {
  music = tune,
  click = sound "farm_click" (sounds.click),
  pop = sound "farm_pop" (sounds.pop),
  great = sound "farm_great" { { "bell", "C6 E6 G6", step = 0.07 } },
  perfect = sound "farm_perfect" { { "bell", "C6 E6 G6 C7", step = 0.06 } },
  unbelievable = sound "farm_unbelievable" (sounds.fanfare),
  coin = sound "farm_coin" (sounds.coin),
  over = sound "farm_over" (sounds.lose),
}
