-- A monkey: from the seed, taps, drags and swipes at random over what a player can hit, now and then on any point of
-- the screen or on the back key, for MONKEY_MINUTES minutes of game time (3 unless set).
--
-- A target is a visible object that hears the pointer and that a press at its middle reaches (`targets()`). What
-- the monkey sees of a screen is the set of the targets' paths.
--
-- Stuck: once a game-minute, the monkey tries to leave the screen it is on. It presses the back key, then taps
-- each target in turn, and waits a little after each; the screen is left as soon as what it sees changes, by its
-- doing or by itself. A screen that stays the same for STUCK_SECONDS of game time of such tries is stuck, and the run
-- ends with an error. A screen with no target at all is left only by itself (a download, a cut-scene) within that
-- time.
--
-- Each game-minute prints a line "MONKEY minute N resident R", R being the resident size of the process in MiB; the
-- run ends with "MONKEY done minutes N peak P final F" and the count of actions that could not be done (a target
-- that went away under the finger). With MONKEY_TRACE set, every action is printed too.
--
-- When the app quits, as it may on the back key or a change of language, the monkey prints "MONKEY quit after M
-- minutes" and starts it again on the same home folder, as a player would; game time goes on counting from there.

local MINUTES = tonumber(os.getenv("MONKEY_MINUTES") or "3")
local STUCK_SECONDS = 120
local size = screen_size()

-- Game time over all the app's starts.
local before_restarts = 0
local function now() return before_restarts + Time.time end

local function screen()
  local paths = {}
  for _, target in ipairs(targets()) do paths[#paths + 1] = path_of(target) end
  table.sort(paths)
  return table.concat(paths, "\n"), #paths
end

local function anywhere()
  return { math.random(1, math.floor(size.x) - 1), math.random(1, math.floor(size.y) - 1) }
end

local function near(point)
  local x = math.max(1, math.min(size.x - 1, point.x + math.random(-300, 300)))
  local y = math.max(1, math.min(size.y - 1, point.y + math.random(-300, 300)))
  return { x, y }
end

local WORDS = { "Ann", "Bo", "猴子", "x", "0123456789", "" }

-- One random action. Says what it did, for the log of a fault.
local function act()
  local all = targets()
  local roll = math.random()
  local target = #all > 0 and all[math.random(1, #all)] or nil
  local path = target and path_of(target)
  if target and roll < 0.6 then
    if target:GetComponent("InputField") and math.random() < 0.5 then
      enter(path, WORDS[math.random(1, #WORDS)])
      return "enter " .. path
    end
    tap(target)
    return "tap " .. path
  elseif target and roll < 0.75 then
    local from = point(target)
    drag(target, near(from), near(from))
    return "drag " .. path
  elseif roll < 0.85 then
    tap(anywhere())
    return "tap a point"
  elseif roll < 0.9 then
    swipe(anywhere(), math.random(-400, 400), math.random(-400, 400))
    return "swipe"
  elseif roll < 0.95 then
    back()
    return "back"
  end
  wait(math.random() * 3)
  return "wait"
end

local function waited_for(condition, seconds)
  return (pcall(wait_until, condition, seconds))
end

-- Leaves the screen, or says why it could not.
local function leave()
  local before, count = screen()
  local started = now()
  local function left() return screen() ~= before end
  local function gone() return quit_requested() or waited_for(left, 2) end
  while now() - started < STUCK_SECONDS do
    back()
    if gone() then return end
    for _, target in ipairs(targets()) do
      if now() - started >= STUCK_SECONDS then break end
      pcall(tap, target)
      if gone() then return end
    end
    if count == 0 and waited_for(left, 5) then return end
  end
  error(("stuck for %d seconds on a screen of %d targets:\n%s"):format(STUCK_SECONDS, count, before))
end

-- The last actions, for the log of a fault.
local recent = {}
local trace = os.getenv("MONKEY_TRACE") ~= nil
local function remember(what)
  if trace then print(("MONKEY %.1f %s"):format(now(), what)) end
  recent[#recent + 1] = ("%.1f %s"):format(now(), what)
  if #recent > 12 then table.remove(recent, 1) end
end
local function recall() return table.concat(recent, "\n") end

local function start_again_if_quit()
  if not quit_requested() then return end
  print(("MONKEY quit after %.1f minutes, after:\n%s"):format(Time.time / 60, recall()))
  before_restarts = now()
  restart()
end

local started = now()
local minute = 0
local peak, resident = 0, 0
local failed = 0
while minute < MINUTES do
  local ok, done = pcall(act)
  if not ok then failed = failed + 1 end
  remember(ok and done or "could not act: " .. tostring(done))
  start_again_if_quit()
  if now() - started >= (minute + 1) * 60 then
    minute = minute + 1
    local left, why = pcall(leave)
    if not left then error(why .. "\nafter:\n" .. recall()) end
    start_again_if_quit()
    resident = resident_mib()
    peak = math.max(peak, resident)
    print(("MONKEY minute %d resident %.1f"):format(minute, resident))
  end
end
print(("MONKEY done minutes %d peak %.1f final %.1f, %d actions not done"):format(minute, peak, resident, failed))
