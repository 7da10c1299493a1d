-- The nine sounds of the board and the menu, and the music.

sound "select" { { wave = "sine", pitch = 660, endPitch = 880, length = 0.08, decay = 0.06 } }
sound "hebing" (sounds.pop)
sound "lianxu" { { "bell", "E6 G6", step = 0.05 } }
sound "great" { { "bell", "C6 E6 G6", step = 0.07 } }
sound "perfect" { { "bell", "C6 E6 G6 C7", step = 0.06 } }
sound "unbelievable" (sounds.fanfare)
sound "bomb" (sounds.blast)
sound "ui_positive" (sounds.click)
sound "gameover" (sounds.lose)

music "music" {
  tempo = 96, chords = "Am F C G", backing = "calm",
  { "marimba", "A4 . C5 E5 . C5 A4 . | F4 . A4 C5 . A4 F4 . | G4 . C5 E5 . G5 E5 . | D5 . B4 G4 . B4 D5 ." },
  { "bell", pattern = "1 . 3 . 2 . 3 .", octave = 6, volume = 0.2 },
}
