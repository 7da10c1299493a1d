-- An instrument is the tones (src/tools/pack/sounds/Synthesiser.h) that sound together for one note. Their `pitch`
-- and `endPitch` are multiples of the note's, and they last as long as the note unless they have a length.

local instruments = {}

instruments.melodic = {
  marimba = { { volume = 1, decay = 0.2, release = 0.25 }, { pitch = 4, volume = 0.28, decay = 0.04 } },
  bell = {
    { volume = 0.8, decay = 0.45, release = 0.6 },
    { pitch = 2, volume = 0.25, decay = 0.25, release = 0.4 },
    { pitch = 5.04, volume = 0.1, decay = 0.08 },
  },
  piano = {
    { volume = 0.8, decay = 0.7, release = 0.2 },
    { pitch = 2, volume = 0.3, decay = 0.35, release = 0.2 },
    { pitch = 3, volume = 0.12, decay = 0.15, release = 0.2 },
  },
  pluck = { { wave = "triangle", volume = 0.9, decay = 0.22, release = 0.15 }, { pitch = 3, volume = 0.15, decay = 0.05 } },
  flute = { { volume = 0.7, attack = 0.04, release = 0.12 }, { pitch = 2, volume = 0.1, attack = 0.06, release = 0.1 } },
  pad = {
    { wave = "triangle", pitch = 0.998, volume = 0.2, attack = 0.35, release = 0.6, cutoff = 1400 },
    { wave = "triangle", pitch = 1.002, volume = 0.2, attack = 0.35, release = 0.6, cutoff = 1400 },
  },
  bass = { { wave = "triangle", volume = 1, decay = 0.6, release = 0.08 }, { pitch = 2, volume = 0.25, decay = 0.25 } },
  chip = { { wave = "square", volume = 0.35, decay = 0.3, cutoff = 3500 } },
  brass = { { wave = "saw", volume = 0.6, attack = 0.03, decay = 0.9, release = 0.1, cutoff = 1500 } },
}

-- Kick, snare and hat. These pitches are hertz.
instruments.drums = {
  k = { { pitch = 140, endPitch = 45, length = 0.12, decay = 0.07, volume = 1 } },
  s = {
    { wave = "noise", pitch = 9000, length = 0.1, decay = 0.04, volume = 0.3, cutoff = 5000 },
    { pitch = 200, length = 0.06, decay = 0.03, volume = 0.3 },
  },
  h = { { wave = "noise", pitch = 32000, length = 0.03, decay = 0.012, volume = 0.12 } },
}

-- The tracks that accompany the chords of a piece of music.
instruments.backings = {
  calm = {
    { "pad", pattern = "x", step = 4, volume = 0.6 },
    { "pluck", pattern = "1 2 3 4 3 2 3 2", volume = 0.3 },
    { "bass", pattern = "1 - - 3", step = 1, octave = 2, volume = 0.6 },
  },
  lively = {
    { "pluck", pattern = ". x . x . x . x", volume = 0.22 },
    { "bass", pattern = "1 . 3 . 1 . 3 4", octave = 2, volume = 0.8 },
    { "drums", "k h s h k k s h", volume = 0.6 },
  },
}

return instruments
