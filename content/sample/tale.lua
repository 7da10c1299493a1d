-- "A tale by the fire", a story cut-scene in two scenes. "CampfireTale" is the night: the keeper waits by the fire,
-- a traveller walks out of the forest, and the night runs short; its last line opens "CampfireDawn", the morning
-- after, which hands the game back to Lua. Each scene's timeline is the clip of its player "JuQing1", whose events
-- are lines of the cut-scene language; the camera under the same parent flies its own clip.

local figures = use "tale_figures"

local DARK_SKY, DAWN_SKY = "#10173d", "#f0a27e"

texts {
  [21001] = { "<color=#ffcf6b>Keeper</color>   Who walks the forest at this hour?", "<color=#ffcf6b>守火人</color>   这么晚了，谁还在林中行走？" },
  [21002] = { "<color=#8ff0c0>Traveller</color>   Only a traveller, cold and tired.", "<color=#8ff0c0>旅人</color>   只是个过路人，又冷又累。" },
  [21003] = { "<color=#ffcf6b>Keeper</color>   Then sit by the fire, and watch it dance.", "<color=#ffcf6b>守火人</color>   那就坐到火边来，看它跳舞吧。" },
  [21004] = { "<color=#ffcf6b>Keeper</color>   Hush… hold still, and listen.", "<color=#ffcf6b>守火人</color>   嘘……别动，听。" },
  [21005] = { "<color=#8ff0c0>Traveller</color>   The night grows short.", "<color=#8ff0c0>旅人</color>   夜色渐渐短了。" },
  [21006] = { "<color=#8ff0c0>Traveller</color>   Your fire kept me warm all night. Thank you.", "<color=#8ff0c0>旅人</color>   你的火温暖了我一整夜。谢谢你。" },
  [21007] = { "<color=#ffcf6b>Keeper</color>   Go well. The road is yours now.", "<color=#ffcf6b>守火人</color>   一路平安。前路属于你了。" },
  [21010] = { "The traveller", "旅人" },
  [21011] = { "Kind: wanderer", "身份：流浪者" },
  [21012] = { "Camp: none yet", "营地：暂无" },
  [21013] = { "Gift: finds the road", "天赋：总能找到路" },
  [21014] = { "Grows: by every fire", "成长：每遇一堆篝火" },
}

local keeper_clips = figures.clips("keeper")

local function keeper()
  return figures.build("Keeper", {
    robe = "#6b4bb8", belt = "#ffcf6b", skin = "#f5d2b0", hat = "#3b2a7a", hat_size = { 0.62, 0.7, 0.62 },
    carry = world.part "Staff" { shape = "cylinder", size = { 0.08, 2, 0.08 }, y = -0.1, color = "#8a5a2b" },
  }, { with = { Animation = figures.animation(keeper_clips) } })
end

local function tree(name, x, z, height, color)
  return object(name) { x = x, z = z,
    world.part "Trunk" { shape = "cylinder", size = { 0.35, 1.2, 0.35 }, y = 0.6, color = "#5a3b22" },
    world.part "Crown" { shape = "cone", size = { 2.2 * height, 3 * height, 2.2 * height }, y = 1.2 + 1.5 * height, color = color, outline = true },
    world.part "Top" { shape = "cone", size = { 1.4 * height, 2 * height, 1.4 * height }, y = 1.4 + 3 * height, color = color, outline = true },
  }
end

local function forest(color)
  local trees = {}
  local places = { { -9, 6, 1.1 }, { -6.5, 9, 1.3 }, { -3, 11, 1.2 }, { 1, 12, 1.4 }, { 4.5, 10, 1.15 }, { 7.5, 7.5, 1.3 },
                   { 10, 4, 1.0 }, { -11, 2, 1.0 }, { 9, 12, 1.5 }, { -8, 13, 1.5 } }
  for i, place in ipairs(places) do trees[i] = tree("Tree" .. i, place[1], place[2], place[3], color) end
  return object "Forest" { trees }
end

local function camp(lit)
  local stones = {}
  for i = 1, 9 do
    local angle = (i - 1) / 9 * 2 * math.pi
    stones[i] = world.part("Stone" .. i) { shape = "sphere", size = { 0.32, 0.22, 0.32 }, x = math.cos(angle) * 0.62,
      y = 0.08, z = math.sin(angle) * 0.62, color = "#8d8aa0" }
  end
  return object "Camp" {
    world.part "Ground" { shape = "plane", size = { 60, 1, 60 }, color = lit and "#7fa35a" or "#2f4a3a", collider = false },
    world.part "Clearing" { shape = "cylinder", size = { 7, 0.02, 7 }, y = 0.01, color = lit and "#b39a6a" or "#4b4a3c" },
    object "Fire" { stones,
      world.part "Log" { shape = "cylinder", size = { 0.18, 1.1, 0.18 }, y = 0.12, rotation = { 0, 30, 80 }, color = "#6b4325" },
      world.part "Log2" { shape = "cylinder", size = { 0.18, 1.1, 0.18 }, y = 0.14, rotation = { 0, -40, 80 }, color = "#5a3820" },
      world.part "Ember" { shape = "sphere", size = { 0.5, 0.16, 0.5 }, y = 0.12, color = lit and "#6a6a6a" or "#ff7a2a" },
      -- By morning the fire is out, and a thread of smoke rises.
      lit and object "Smoke" { y = 0.3, with = { ParticleSystem = {
        rateOverTime = 6, startLifetime = 3.5, startSpeed = 0.5, startSize = 0.3, endSize = 1.1,
        startColor = "#d8d2ccaa", endColor = "#f4ece400", shape = "Cone", shapeAngle = 8, shapeRadius = 0.1,
      } } },
    },
    object "Tent" { x = -3.8, z = 3.2, rotation = { 0, 25, 0 },
      world.part "Canvas" { shape = "cone", size = { 3, 2.4, 3 }, y = 1.2, color = "#e07a3c", outline = true, sides = 4 },
      world.part "Door" { shape = "cone", size = { 1.1, 1.3, 0.2 }, y = 0.65, z = -1.05, color = "#5a2a1a", sides = 3 },
    },
    world.part "Log seat" { shape = "cylinder", size = { 0.45, 1.8, 0.45 }, x = 1.6, y = 0.22, z = 1.3, rotation = { 0, 70, 90 }, color = "#7a4d2a" },
    world.part "Moon" { shape = "sphere", size = { 4, 4, 4 }, x = 9, y = lit and 3 or 13, z = 40, color = lit and "#ffd3a8" or "#fff4d6" },
    forest(lit and "#3f7d4e" or "#1f3b3a"),
  }
end

-- The camera's flight; each key is { time, position, angles }.
local function flight(name, keys)
  local moves, turns = {}, {}
  for i, key in ipairs(keys) do
    moves[i] = { key[1], key[2] }
    turns[i] = { key[1], key[3] }
  end
  return clip(name) { wrap = "ClampForever", { path = "", move = moves, rotate = turns } }
end

local function line(time, text) return { time = time, call = "Commond", text = text } end

-- One scene of the tale: its parent "JQ" + number, its player with the cast and timeline, and its camera.
local function tale_scene(name, number, props)
  scene(name) {
    object "logic" {},  -- What the resource manager hands over once the scene is open.
    world.sun "Sun" { rotation = props.sun, color = props.sun_color, intensity = props.sun_intensity },
    camp(props.lit),
    keeper(),
    object("JQ" .. number) {
      object "JuQingCamera" {
        with = {
          Camera = { fieldOfView = 55, depth = 1, backgroundColor = props.sky, nearClipPlane = 0.1, farClipPlane = 120 },
          Animation = { clips = { props.camera }, playAutomatically = false },
        },
      },
      object "JuQing1" { with = {
        Animation = { clips = { props.timeline }, playAutomatically = false },
        XUMU_AniEvent = props.cast,
      } },
    },
  }
end

local SHOW, HIDE = true, false

-- Where the camp's panels stand once the morning has replaced the scenes of the start.
scene "Camp" { ui.camera "Main Camera" {} }

-- Each scene of the tale is a bundle of its own, which the resource manager opens.
bundle "scenes/CampfireTale"
tale_scene("CampfireTale", 1, {
  sun = { 35, -40, 0 }, sun_color = "#9fb4ff", sun_intensity = 0.55, sky = DARK_SKY, lit = false,
  camera = flight("JQ1_camera", {
    { 0, { 0, 4.5, -12 }, { 16, 0, 0 } },
    { 3, { -1, 2.6, -7.5 }, { 10, 8, 0 } },
    { 6.5, { 1.5, 2.6, -8 }, { 10, -8, 0 } },
    { 11, { 0, 2.4, -7.5 }, { 10, 0, 0 } },
    { 14, { 0, 1.7, -5 }, { 10, 0, 0 } },
    { 19, { -0.5, 2.8, -8.5 }, { 12, 4, 0 } },
    { 24, { 0, 6, -13 }, { 22, 0, 0 } },
  }),
  timeline = clip "event_1_1" { wrap = "Once", length = 24.5,
    events = {
      line(0, "Light,no"), line(0, "Music,yes,tale"), line(0.1, "UI,0,yes,centre"),
      line(3, "UI,0,yes"), line(3, "playAni,0,keeper_wave,Once"), line(3, "Sound,jq_ember"),
      line(4.2, "Active,1,yes"), line(4.2, "Move,1,1.5|0|0.4,0.25,0|58|0"),
      line(6.5, "UI,1,yes"),
      line(8.2, "stopAni,1,traveller_walk"), line(8.2, "playAni,1,traveller_idle,Loop,1"),
      line(8.5, "Detail,show,21010,21011,21012,21013,21014"),
      line(11.5, "Detail,close"), line(11.5, "UI,2,yes"), line(11.6, "Sound,jqkeeper_hum"),
      line(13, "Light,yes"), line(13, "Active,2,yes"), line(13, "Slow,yes,0.4"),
      line(15.5, "Slow,no"), line(15.5, "UI,3,yes"),
      -- "Stop" freezes the timeline too; the "Delay" beside it lets everything go again.
      line(15.6, "Stop,yes"), line(15.6, "Delay,1.8"), line(15.7, "Stop,no"),
      line(17.8, "UI,4,yes"), line(17.8, "Time,0.3,1,0.35"),
      line(21.5, "TimeClose"), line(22.5, "UI,0,Ano"),
      line(24.4, "Scene,CampfireDawn"),
    },
  },
  cast = {
    AllObject = { false, false, false, false },
    ModeName = { "Keeper_Scene", "Traveller", "CampFlames_Effect", "Fireflies_Effect" },
    Pos = { { -1.5, 0, 0.5 }, { 5.5, 0, 2.5 }, { 0, 0.1, 0 }, { 0, 1.2, 3 } },
    Rotation = { { 0, -35, 0 }, { 0, 58, 0 }, { -90, 0, 0 }, { 0, 0, 0 } },
    Scale = { { 1, 1, 1 }, { 1, 1, 1 }, { 1, 1, 1 }, { 1, 1, 1 } },
    Ani = { "keeper_idle", "traveller_walk", "", "" },
    ShowFalg = { SHOW, HIDE, HIDE, SHOW },
    Dialogue = { text_id "21001", text_id "21002", text_id "21003", text_id "21004", text_id "21005" },
    m_CenterContent = { "The keeper's fire\n守火人" },
  },
})

bundle "scenes/CampfireDawn"
tale_scene("CampfireDawn", 2, {
  sun = { 12, 60, 0 }, sun_color = "#ffd6a8", sun_intensity = 1.1, sky = DAWN_SKY, lit = true,
  camera = flight("JQ2_camera", {
    { 0, { 0, 3.5, -10 }, { 12, 0, 0 } },
    { 5, { 0.5, 2.4, -7.5 }, { 9, -4, 0 } },
    { 8, { -0.5, 2.8, -8.5 }, { 10, 6, 0 } },
    { 13, { 1, 5, -13 }, { 16, 12, 0 } },
  }),
  timeline = clip "event_2_1" { wrap = "Once", length = 13.5,
    events = {
      line(0, "Light,yes"), line(0, "Music,yes,dawn"), line(0.1, "UI,0,yes,centre"),
      line(2.5, "UI,0,yes"), line(2.6, "playAni,1,traveller_bow,Once,1"),
      line(5.5, "UI,1,yes"), line(5.5, "playAni,0,keeper_wave,Once"),
      line(8, "UI,0,Ano"), line(8, "playAni,1,traveller_walk,Loop"), line(8, "Move,1,6|0|9,0.2,0|-20|0"),
      line(13.2, "Exit"),
    },
  },
  cast = {
    AllObject = { false, false },
    ModeName = { "Keeper_Scene", "Traveller" },
    Pos = { { -1.5, 0, 0.5 }, { 1.5, 0, 0.4 } },
    Rotation = { { 0, -35, 0 }, { 0, 58, 0 } },
    Scale = { { 1, 1, 1 }, { 1, 1, 1 } },
    Ani = { "keeper_idle", "traveller_idle" },
    ShowFalg = { SHOW, SHOW },
    Dialogue = { text_id "21006", text_id "21007" },
    m_CenterContent = { "Morning\n清晨" },
  },
})
