-- The meshes of simple shapes, one unit across and centred on the origin, as the fields of a Mesh. Clockwise corners
-- face the front, as the engine has it.

local shapes = {}

local function mesh()
  return { vertices = {}, normals = {}, uv = {}, triangles = {} }
end

local function add_vertex(m, position, normal, uv)
  m.vertices[#m.vertices + 1] = position
  m.normals[#m.normals + 1] = normal
  m.uv[#m.uv + 1] = uv
  return #m.vertices - 1
end

-- A square facing along `normal`, spanned by `right` and `up` (both half a unit long).
local function add_face(m, center, normal, right, up)
  local function corner(a, b)
    return {
      center[1] + right[1] * a + up[1] * b, center[2] + right[2] * a + up[2] * b, center[3] + right[3] * a + up[3] * b,
    }
  end
  local ll = add_vertex(m, corner(-1, -1), normal, { 0, 0 })
  local ul = add_vertex(m, corner(-1, 1), normal, { 0, 1 })
  local ur = add_vertex(m, corner(1, 1), normal, { 1, 1 })
  local lr = add_vertex(m, corner(1, -1), normal, { 1, 0 })
  for _, index in ipairs { ll, ul, ur, ur, lr, ll } do m.triangles[#m.triangles + 1] = index end
end

function shapes.cube()
  local m = mesh()
  local h = 0.5
  add_face(m, { 0, 0, -h }, { 0, 0, -1 }, { h, 0, 0 }, { 0, h, 0 })  -- front, toward -z
  add_face(m, { 0, 0, h }, { 0, 0, 1 }, { -h, 0, 0 }, { 0, h, 0 })
  add_face(m, { h, 0, 0 }, { 1, 0, 0 }, { 0, 0, h }, { 0, h, 0 })
  add_face(m, { -h, 0, 0 }, { -1, 0, 0 }, { 0, 0, -h }, { 0, h, 0 })
  add_face(m, { 0, h, 0 }, { 0, 1, 0 }, { h, 0, 0 }, { 0, 0, h })
  add_face(m, { 0, -h, 0 }, { 0, -1, 0 }, { h, 0, 0 }, { 0, 0, -h })
  return m
end

-- Flat on the ground, facing up.
function shapes.plane()
  local m = mesh()
  add_face(m, { 0, 0, 0 }, { 0, 1, 0 }, { 0.5, 0, 0 }, { 0, 0, 0.5 })
  return m
end

-- Rings from the top down; `sides` round, `rings` from pole to pole.
local function revolve(profile, sides, with_caps)
  local m = mesh()
  local rows = {}
  for r, point in ipairs(profile) do
    rows[r] = {}
    for s = 0, sides do
      local angle = 2 * math.pi * s / sides
      local x, z = math.cos(angle) * point.radius, math.sin(angle) * point.radius
      local nx, nz = math.cos(angle) * point.normal[1], math.sin(angle) * point.normal[1]
      rows[r][s] = add_vertex(m, { x, point.y, z }, { nx, point.normal[2], nz }, { s / sides, point.v })
    end
  end
  for r = 1, #profile - 1 do
    for s = 0, sides - 1 do
      local a, b, c, d = rows[r][s], rows[r][s + 1], rows[r + 1][s + 1], rows[r + 1][s]
      for _, index in ipairs { a, b, c, c, d, a } do m.triangles[#m.triangles + 1] = index end
    end
  end
  if with_caps then
    for _, cap in ipairs { { y = profile[1].y, up = 1 }, { y = profile[#profile].y, up = -1 } } do
      local middle = add_vertex(m, { 0, cap.y, 0 }, { 0, cap.up, 0 }, { 0.5, 0.5 })
      local ring = {}
      for s = 0, sides do
        local angle = 2 * math.pi * s / sides
        ring[s] = add_vertex(m, { math.cos(angle) * 0.5, cap.y, math.sin(angle) * 0.5 }, { 0, cap.up, 0 },
          { 0.5 + math.cos(angle) / 2, 0.5 + math.sin(angle) / 2 })
      end
      for s = 0, sides - 1 do
        local first, second = ring[s], ring[s + 1]
        if cap.up > 0 then first, second = second, first end
        for _, index in ipairs { middle, first, second } do m.triangles[#m.triangles + 1] = index end
      end
    end
  end
  return m
end

function shapes.sphere(sides)
  sides = sides or 16
  local profile = {}
  local rings = math.floor(sides / 2)
  for r = 0, rings do
    local angle = math.pi * r / rings
    local radius, y = math.sin(angle) * 0.5, math.cos(angle) * 0.5
    profile[#profile + 1] = { radius = radius, y = y, normal = { math.sin(angle), math.cos(angle) }, v = 1 - r / rings }
  end
  return revolve(profile, sides)
end

function shapes.cylinder(sides)
  return revolve({ { radius = 0.5, y = 0.5, normal = { 1, 0 }, v = 1 }, { radius = 0.5, y = -0.5, normal = { 1, 0 }, v = 0 } },
    sides or 16, true)
end

-- A point on top, one unit high.
function shapes.cone(sides)
  local slope = 1 / math.sqrt(1.25)
  return revolve({ { radius = 0, y = 0.5, normal = { slope, 0.5 * slope }, v = 1 },
    { radius = 0.5, y = -0.5, normal = { slope, 0.5 * slope }, v = 0 } }, sides or 16, false)
end

return shapes
