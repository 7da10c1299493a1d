-- Not in the package: a first start downloads this bundle, behind the launcher's progress bar.
bundle("atlas/Scenery", { cdn_only = true })

local function stars()
  local dots = {}
  for i = 1, 90 do
    dots[i] = string.format('<circle cx="%d" cy="%d" r="%.1f" fill="#fff" opacity="%.2f"/>',
      math.random(0, 720), math.random(0, 560), 1 + math.random() * 1.6, 0.3 + math.random() * 0.6)
  end
  return table.concat(dots)
end

local function pine(x, y, scale)
  return string.format('<path transform="translate(%d %d) scale(%.2f)" fill="#16264a" d="M0-190l42 70h-20l42 62h-24l44 58H10v26h-20V0h-74l44-58h-24l42-62h-20z"/>', x, y, scale)
end

local night = sprite "night" {
  size = { 720, 1280 },
  svg = [[<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280">
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="760" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#141b4d"/><stop offset="0.6" stop-color="#4b3a8c"/><stop offset="1" stop-color="#e58a7b"/>
    </linearGradient>
    <radialGradient id="glow" cx="450" cy="850" r="230" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#ffb457" stop-opacity="0.6"/><stop offset="1" stop-color="#ffb457" stop-opacity="0"/>
    </radialGradient>
    <rect width="720" height="1280" fill="url(#sky)"/>]] .. stars() .. [[
    <circle cx="570" cy="330" r="74" fill="#fff4d6" opacity="0.14"/><circle cx="570" cy="330" r="52" fill="#fff4d6"/>
    <path fill="#43397f" d="M0 660l130-150 110 110 130-170 170 200 80-80 100 90v300H0z"/>
    <path fill="#2b3168" d="M0 740q180-110 380-30t340-30v400H0z"/>
    <path fill="#1e3556" d="M0 810q360-70 720 0v470H0z"/>]]
    .. pine(50, 800, 1.3) .. pine(140, 770, 0.8) .. pine(670, 810, 1.4) .. pine(580, 770, 0.75) .. [[
    <circle cx="450" cy="850" r="230" fill="url(#glow)"/>
  </svg>]],
}

return { night = night }
