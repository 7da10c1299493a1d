-- From notes to the tones that the synthesiser plays.

local instruments = require "kit.core.instruments"
local tables = require "kit.core.tables"
local fail = require("kit.core.errors").fail

local sound = {}

local SEMITONES = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local ACCIDENTALS = { [""] = 0, ["#"] = 1, b = -1 }
local CHORDS = {
  [""] = { 0, 4, 7 }, m = { 0, 3, 7 }, dim = { 0, 3, 6 }, sus = { 0, 5, 7 },
  ["7"] = { 0, 4, 7, 10 }, m7 = { 0, 3, 7, 10 }, maj7 = { 0, 4, 7, 11 },
}
local BEATS_IN_BAR = 4
local SLACK = 1e-6
local TRACK_KEYS = tables.set "pattern step octave volume start"

local function hertz(semitone, octave)
  return 440 * 2 ^ ((semitone - SEMITONES.A) / 12 + octave - 4)
end

local function split_root(word)
  local letter, accidental, rest = word:match("^([A-G])([#b]?)(.*)$")
  if not letter then fail('"%s" is not a note or chord', word) end
  return SEMITONES[letter] + ACCIDENTALS[accidental], rest
end

local function note_pitch(word)
  local semitone, octave = split_root(word)
  return hertz(semitone, tonumber(octave) or fail('the note "%s" needs an octave', word))
end

-- "x" is the whole chord, and a number one of its notes, counting on into the next octave.
local function chord_pitches(chord, word, octave)
  local root, quality = split_root(chord)
  local intervals = CHORDS[quality] or fail('"%s" is not a chord', chord)
  if root > SEMITONES.G then root = root - 12 end
  if word == "x" then return tables.each(intervals, function(interval) return hertz(root + interval, octave) end) end
  local index = (tonumber(word) or fail('"%s" cannot stand in a pattern', word)) - 1
  return { hertz(root + intervals[index % #intervals + 1], octave + math.floor(index / #intervals)) }
end

local function words_of(text, pattern)
  local words = {}
  for word in text:gmatch(pattern or "[^%s|]+") do words[#words + 1] = word end
  return words
end

local function strike(tones, partials, pitch, start, length, volume)
  for _, partial in ipairs(partials) do
    tones[#tones + 1] = tables.merge(partial, {
      start = start, length = partial.length or length, volume = partial.volume * volume,
      pitch = (partial.pitch or 1) * pitch, endPitch = partial.endPitch and partial.endPitch * pitch,
    })
  end
end

-- Plays the track over and over for `beats`, or once without. `chord_at(beat)` serves a pattern.
local function play(tones, track, step, seconds_per_beat, beats, chord_at)
  tables.check_keys(track, TRACK_KEYS, "a track")
  local words = words_of(track.pattern or track[2] or "")
  if #words == 0 then fail("a track needs notes or a pattern") end
  for index = 0, (beats and math.ceil(beats / step - SLACK) or #words) - 1 do
    local word, held = words[index % #words + 1], 1
    while words[index % #words + 1 + held] == "-" do held = held + 1 end
    local start, length = (track.start or 0) + index * step * seconds_per_beat, held * step * seconds_per_beat
    for _, part in ipairs((word == "-" or word == ".") and {} or words_of(word, "[^+]+")) do
      local is_drum = track[1] == "drums"
      local partials = is_drum and (instruments.drums[part] or fail('there is no drum "%s"', part))
        or instruments.melodic[track[1]] or fail('there is no instrument "%s"', track[1])
      local pitches = is_drum and { 1 } or track.pattern and chord_pitches(chord_at(index * step), part, track.octave or 4)
        or { note_pitch(part) }
      for _, pitch in ipairs(pitches) do strike(tones, partials, pitch, start, length, track.volume or 1) end
    end
  end
end

function sound.effect(recipe)
  tables.check_keys(recipe, tables.set "echo volume", "a sound")
  local tones = {}
  for _, part in ipairs(recipe) do
    if part[1] then play(tones, part, part.step or 0.08, 1) else tones[#tones + 1] = part end
  end
  return { tones = tones, echo = recipe.echo, echoDelay = 0.11, peak = recipe.volume or 0.7 }
end

function sound.music(recipe)
  tables.check_keys(recipe, tables.set "tempo chords backing echo volume", "music")
  local seconds_per_beat, chords = 60 / (recipe.tempo or 100), words_of(recipe.chords or "")
  local tracks, beats = { unpack(recipe) }, #chords * BEATS_IN_BAR
  for _, track in ipairs(recipe) do beats = math.max(beats, #words_of(track[2] or "") * (track.step or 0.5)) end
  if #chords > 0 and recipe.backing ~= false then
    local backing = instruments.backings[recipe.backing or "calm"] or fail('there is no backing "%s"', recipe.backing)
    for _, track in ipairs(backing) do tracks[#tracks + 1] = track end
  end

  local function chord_at(beat)
    if #chords == 0 then fail("a pattern needs chords") end
    return chords[math.floor(beat / BEATS_IN_BAR + SLACK) % #chords + 1]
  end
  local tones = {}
  for _, track in ipairs(tracks) do play(tones, track, track.step or 0.5, seconds_per_beat, beats, chord_at) end
  return {
    tones = tones, loopLength = beats * seconds_per_beat, peak = recipe.volume or 0.5,
    echo = recipe.echo or 0.18, echoDelay = 0.75 * seconds_per_beat,
  }
end

return sound
