-- Ready recipes for sound effects: sound "tap" (sounds.click)

return {
  click = { volume = 0.5, { pitch = 700, endPitch = 1100, length = 0.04, decay = 0.025 } },
  pop = { { pitch = 280, endPitch = 900, length = 0.07, decay = 0.05 } },
  drop = { { pitch = 420, endPitch = 140, length = 0.1, decay = 0.06 } },
  whoosh = { volume = 0.4, { wave = "noise", pitch = 1500, endPitch = 9000, length = 0.14, attack = 0.12, release = 0.14, cutoff = 1800 } },
  hit = { { "drums", "k+s" } },
  blast = {
    { wave = "noise", pitch = 4000, endPitch = 300, length = 0.45, decay = 0.15, cutoff = 1500 },
    { pitch = 120, endPitch = 35, length = 0.35, decay = 0.15 },
  },
  deny = { volume = 0.5, { "chip", "E3 C3", step = 0.1 } },
  coin = { { "bell", "B5 E6", step = 0.07 } },
  sparkle = { echo = 0.3, { "bell", "C6 E6 G6 C7", step = 0.045 } },
  success = { echo = 0.2, { "marimba", "C5 E5 G5 C6 -", step = 0.08 } },
  fanfare = { echo = 0.2, { "brass", "G4 C5 E5 G5 - E5 C5+E5+G5 - - -", step = 0.11 }, { "bell", ". . . . . . C6 E6 G6 C7", step = 0.11, volume = 0.4 } },
  lose = { { "piano", "G4 E4 Eb4 D4+G3 - -", step = 0.2 } },
}
