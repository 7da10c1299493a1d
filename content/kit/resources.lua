-- What every folder can use.

local chinese = font "/font/Chinese" { file = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" }
local bold = font "/font/Bold" { file = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf" }

font "/font/Default" { file = "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf", bold = bold, fallbacks = { chinese } }

for name, recipe in pairs(sounds) do sound(name)(recipe) end
