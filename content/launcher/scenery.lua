-- The launcher's two backgrounds.

local WIDTH, HEIGHT = 720, 1280

local function stars()
  return each(60, function(index)
    local x, y, size = index * 0.754878 % 1 * WIDTH, index * 0.569840 % 1 * 520, index * 0.414214 % 1
    local shine = color.alpha("white", 0.9 - y / 650)
    return size > 0.85 and svg.star(x, y, 12, 2.5, 4, shine) or svg.circle(x, y, 1 + 1.8 * size, shine)
  end)
end

local function cloud(x, y, scale, tint)
  local outline = "M%g %g a%g %g 0 0 1 %g %g a%g %g 0 0 1 %g %g a%g %g 0 0 1 %g %g Z"
  local numbers = each({ 30, 30, 8, -59, 52, 52, 98, -10, 35, 35, 14, 69 }, function(number) return number * scale end)
  return svg.path(outline:format(x, y, unpack(numbers)), { tint .. "d0", tint .. "50" })
end

local function ridge(outline, top, bottom)
  return svg.path(outline .. " V1280 H0 Z", { top, bottom })
end

local function island()
  return {
    svg.path("M170 760 L215 850 L262 868 L300 945 L345 925 L372 990 L420 905 L468 888 L505 830 L550 760 Z", { "#8a5a6e", "#452a5e" }),
    svg.path("M360 760 L372 990 L420 905 L468 888 L505 830 L550 760 Z", "#2b1a5240"),
    svg.ellipse(360, 764, 198, 44, "#3f9a4a"),
    svg.ellipse(360, 752, 196, 42, { "#b4e66a", "#62c24c" }),
    svg.path("M92 868 L120 916 L150 868 Z", "#5c3a66"), svg.ellipse(121, 866, 32, 9, "#7fd05a"),
    svg.path("M574 826 L606 884 L642 826 Z", "#5c3a66"), svg.ellipse(608, 824, 37, 10, "#7fd05a"),
  }
end

local evening = sprite {
  { svg = svg.drawing(WIDTH, HEIGHT, {
    svg.rect(0, 0, WIDTH, HEIGHT, 0, { "#261a66", "#6a3fb5", "#e8709a", "#ffc27a", "#ffc27a" }),
    stars(),
    svg.circle(360, 660, 420, { radial = true, "#fff2c0c0", "#ffd59040", "#ffd59000" }),
    svg.circle(360, 640, 190, { "#fff6d0", "#ffcf80" }),
    cloud(-30, 560, 1.5, "#ffd9ec"), cloud(540, 500, 1.3, "#f2c9ff"), cloud(590, 740, 1.2, "#ffe6dc"), cloud(10, 790, 1, "#ffe6dc"),
    ridge("M0 990 L90 925 L190 1010 L280 975 L400 1040 L520 945 L610 990 L720 915", "#c9709f", "#8a4fa3"),
    ridge("M0 1050 C130 1000 240 1090 380 1075 S600 1000 720 1040", "#6f3f9c", "#452a78"),
    ridge("M0 1130 C160 1080 320 1150 470 1130 S640 1095 720 1115", "#3a2470", "#20144a"),
    island(),
  }) },
  { emoji = "🌲", size = 96, x = -140, y = -72 },
  { emoji = "🏰", size = 220, y = -12 },
  { emoji = "🌳", size = 100, x = 138, y = -76 },
  { emoji = "🌷", size = 36, x = 248, y = -166 },
  { emoji = "🍄", size = 32, x = -239, y = -210 },
}

-- Small and stretched: it is decoded before the first picture at every start, and shown for a moment at few.
local daylight = sprite { svg = svg.drawing(8, 128, { svg.rect(0, 0, 8, 128, 0, { "#3f8cf2", "#a5e6ff" }) }) }

local function wordmark()
  return ui.title "Wordmark" { text = "Helvon", size = 140, color = "#ffe9a8", top = 190, w = 680 }
end

return {
  -- The evening keeps its drawn shape and covers the screen; the wordmark keeps its place below the top.
  default = ui.hit "DefaultBG" {
    ui.image "Evening" { sprite = evening, fill = true,
      with = { AspectRatioFitter = { aspectMode = "EnvelopeParent", aspectRatio = WIDTH / HEIGHT } } },
    wordmark(),
  },
  audit = ui.image "AuditBG" { sprite = daylight, fill = true, raycast = true, active = false, wordmark() },
}
