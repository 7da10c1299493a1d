bundle "sound"

-- The sound manager asks for "<name>.mp3"; the buttons play "ui_btn_icon" and "ui_btn_close".
music "home.mp3" { tempo = 96, chords = "C G Am F C G F G", backing = "calm",
  { "marimba", "E5 . G5 E5 C6 - G5 . | D5 . G5 D5 B5 - G5 . | C5 . E5 C5 A5 - E5 . | F5 . A5 F5 C6 - A5 . |"
    .. " E5 . G5 E5 C6 - G5 . | D5 . G5 D5 B5 - G5 . | F5 . A5 C6 A5 - F5 . | G5 - - . D5 - - . |" },
  { "bell", pattern = "1 . 3 . 2 . 3 .", octave = 6, volume = 0.2 },
}
sound "ui_btn_icon.mp3" (sounds.click)
sound "ui_btn_close.mp3" (sounds.whoosh)
sound "ui_btn_toggle.mp3" (sounds.pop)
sound "chat_in.mp3" (sounds.coin)
sound "stoke.mp3" (sounds.drop)
sound "trade.mp3" (sounds.pop)
