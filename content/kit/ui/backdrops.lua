-- Whole-screen pictures: a gradient with a pattern on it.

local assets = require "kit.core.assets"
local color = require "kit.ui.color"
local svg = require "kit.ui.svg"
local each = require("kit.core.tables").each
local fail = require("kit.core.errors").fail

local WIDTH, HEIGHT = 720, 1280  -- ui.backdrop keeps this shape on every screen.

-- Calls draw(x, y, size from 0 to 1) for points that are spread evenly but show no grid.
local function scatter(count, draw)
  return each(count, function(index)
    return draw(index * 0.754878 % 1 * WIDTH, index * 0.569840 % 1 * HEIGHT, index * 0.414214 % 1)
  end)
end

local function cloud(x, y, scale)
  local outline = "M%g %g a%g %g 0 0 1 %g %g a%g %g 0 0 1 %g %g a%g %g 0 0 1 %g %g Z"
  local numbers = each({ 30, 30, 8, -59, 52, 52, 98, -10, 35, 35, 14, 69 }, function(number) return number * scale end)
  return svg.path(outline:format(x, y, unpack(numbers)), { "#ffffff90", "#ffffff38" })
end

local patterns = {}

function patterns.plain()
  return {}
end

function patterns.bubbles()
  return scatter(30, function(x, y, size) return svg.circle(x, y, 12 + 70 * size ^ 2, { "#ffffff24", "#ffffff08" }) end)
end

function patterns.stars()
  return scatter(90, function(x, y, size)
    if size > 0.8 then return svg.star(x, y, 14 * size, 3, 4, "#ffffffb0") end
    return svg.circle(x, y, 1 + 2.5 * size, color.alpha("white", 0.2 + 0.5 * size))
  end)
end

function patterns.rays()
  return each(14, function(index)
    return svg.path("M0 0 L1100 -125 V125 Z", "#ffffff14", { at = { WIDTH / 2, 480 }, rotate = index * 360 / 14 })
  end)
end

function patterns.clouds()
  return { cloud(30, 210, 1.3), cloud(500, 130, 1), cloud(560, 520, 1.6), cloud(-50, 720, 1.4), cloud(380, 1000, 1.2), cloud(60, 1200, 1.7) }
end

function patterns.hills(bottom)
  local function hill(data, green, haze)
    local top = color.mix(green, bottom, haze)
    return svg.path(data .. " V1280 H0 Z", { top, color.darker(top, 0.15) })
  end
  return {
    cloud(30, 230, 1.3), cloud(500, 150, 1), cloud(540, 520, 1.4), cloud(-30, 660, 1.1),
    hill("M0 960 C140 840 280 880 400 950 S620 900 720 860", "#5cc46a", 0.55),
    hill("M0 1020 C160 1080 300 1040 440 1000 S640 990 720 1030", "#6bcf4f", 0.25),
    hill("M0 1140 C160 1070 340 1110 460 1150 S640 1170 720 1130", "#52b83c", 0.05),
  }
end

return function(pattern, top, bottom)
  local draw = patterns[pattern or "bubbles"] or fail('there is no backdrop pattern "%s"', pattern)
  top, bottom = top or "sky_top", bottom or "sky_bottom"
  return assets.sprite { svg = svg.drawing(WIDTH, HEIGHT, {
    svg.rect(0, 0, WIDTH, HEIGHT, 0, { top, bottom }),
    svg.circle(WIDTH / 2, 480, 560, { radial = true, "#ffffff30", "#ffffff10", "#ffffff00" }),
    draw(bottom),
  }) }
end
