bundle "config/ZuFontConfig2"

-- The text styles that KeFontColor2 takes by their place: 0 for the rows' names, 1 for the cards' numbers, 2 for the
-- open row, 3 for the lineup's names.
config "ZuFontConfig2" { class = "ZuFontConfig2", Name = "营地字体配置表",
  m_Configs = {
    { m_Name = "Row name", m_ID = 0, m_FontColor = "#2b3a67", m_HasOutline = false },
    { m_Name = "Card number", m_ID = 1, m_HasGradient = true, m_GradientDir = "Vertical",
      m_GradientColor = { "#ffb020", "#e0560b", "#ffffff", "#ffffff" },
      m_HasOutline = true, m_OutlineColor = "#5a2a00", m_OutlineEffectDistance = { 2, 2 } },
    { m_Name = "Open row", m_ID = 2, m_FontColor = "#ffffff", m_HasOutline = true, m_OutlineColor = "#b3411b",
      m_OutlineEffectDistance = { 2, 2 } },
    { m_Name = "Hero name", m_ID = 3, m_HasGradient = true, m_GradientDir = "Both",
      m_GradientColor = { "#ffffff", "#ffe08a", "#fff4c0", "#ffd040" },
      m_HasOutline = true, m_OutlineColor = "#3b2a75", m_OutlineEffectDistance = { 2, 2 } },
  },
}
