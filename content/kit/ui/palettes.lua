-- A folder chooses one of these by name, and may change any of its colours.

local tables = require "kit.core.tables"

local sky = {
  primary = "#58c832", -- The button that one should press.
  secondary = "#35a7f5",
  accent = "#ffb81f", -- Rewards and highlights.
  danger = "#f5544d",
  neutral = "#9aa7c4",
  frame = "#4a7fe8", -- Around a pop-up, and its ribbon.
  surface = "#fff8ea", -- Panels.
  card = "#ffffff", -- What lies on a panel.
  well = "#eadfc8", -- What is sunk into one.
  ink = "#4b3f66", -- Text on those three.
  muted = "#8d82a3",
  shade = "#1f2a5c", -- Outlines, shadows, and plates that stand on the backdrop.
  sky_top = "#3f8cf2",
  sky_bottom = "#a5e6ff",
  white = "#ffffff",
  black = "#000000",
  clear = "#00000000",
}

local function variant(colors)
  return tables.merge(sky, colors)
end

return {
  sky = sky,
  candy = variant {
    secondary = "#a56bf5", frame = "#f563a6", surface = "#fff3f6", well = "#f8d9e5", ink = "#74305c",
    muted = "#b07c9c", neutral = "#c0a3c4", shade = "#5a1c55", sky_top = "#9a5cf0", sky_bottom = "#ffb3cf",
  },
  meadow = variant {
    secondary = "#26b5c9", frame = "#c9853f", surface = "#fff6dc", well = "#ecd9a8", ink = "#63421f",
    muted = "#a08558", neutral = "#b3a68a", shade = "#2c4520", sky_top = "#4dbcf0", sky_bottom = "#d3f5b0",
  },
  sunset = variant {
    secondary = "#7d6bf2", frame = "#f2733a", surface = "#fff2e0", well = "#f5d7b5", ink = "#6b3326",
    muted = "#ad7d66", neutral = "#bba39b", shade = "#4d1c3d", sky_top = "#6c3fb5", sky_bottom = "#ffa861",
  },
  ocean = variant {
    primary = "#ff9330", secondary = "#22b8d9", accent = "#ffd23e", frame = "#169fb3", surface = "#effcfc",
    well = "#c6e8ec", ink = "#17506b", muted = "#5f93a6", shade = "#0b3557", sky_top = "#2fd0d9", sky_bottom = "#14549e",
  },
  night = variant {
    primary = "#35cc7a", secondary = "#5b86ff", neutral = "#7078a8", frame = "#7d5cf0", surface = "#2e2f66",
    card = "#41448a", well = "#1d1d47", ink = "#f2f0ff", muted = "#a9a9db", shade = "#100e2e",
    sky_top = "#141440", sky_bottom = "#53308f",
  },
}
