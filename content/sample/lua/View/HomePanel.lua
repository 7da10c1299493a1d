-- The camp: the keeper's words, the menu, the music switch and the fire that grows while "Hold" is held.

HomePanel = {}

local panel, behaviour
local warmth = 0

local function find(path) return panel.transform:Find(path).gameObject end

local function say(line) behaviour:SetText(find "Card/Line", line) end

local function show_warmth()
  behaviour:SetText(find "Warmth/Text", tostring(warmth))
  local size = 110 + math.min(warmth, 60) * 2
  GameObjectTool.SetVector(find "Fire", TransformOperateType.RTSizeDelta, size, size, 0, 0)
end

-- The sky is drawn for a phone, and keeps that shape on every screen: it grows to cover the camp and the strip that
-- the screen fitting leaves above it for a notch. What it has too much goes at its sides on a taller phone, and on a
-- wider screen, such as a tablet's, at its top and, more of it, at its bottom behind the card, so that the moon keeps
-- clear of the title and the hills stay under the tent.
local SKY_SHAPE = 720 / 1280

local function cover_sky()
  if not panel then return end
  local camp = panel.transform.rect
  local screen = panel.transform.parent and panel.transform.parent.rect or camp
  local notch = math.max(0, screen.height - camp.height)
  local width, height = camp.width, camp.height + notch
  if width <= 0 or height <= 0 then return end
  local w, h = width, height
  if w / h > SKY_SHAPE then h = w / SKY_SHAPE else w = h * SKY_SHAPE end
  local sky = find("Night").transform
  sky.sizeDelta = Vector2.New(w - camp.width, h - camp.height)
  sky.anchoredPosition = Vector2.New(0, notch / 2 - 0.1 * (h - height))
end

function HomePanel.Awake(obj)
  panel, behaviour = obj, obj:GetComponent("LuaBehaviour")
  cover_sky()
  -- Once more when the screen fitting has taken the notch off the camp, which it does in the next frames.
  StartCoroutine(function()
    Yield()
    Yield()
    cover_sky()
  end)
  behaviour:SetText(find "Title", Texts.Get "title")
  behaviour:SetText(find "Card/Menu/Styles/Text", Texts.Get "styles")
  behaviour:SetText(find "Card/Menu/Chat/Text", Texts.Get "chat")
  behaviour:SetText(find "Card/Menu/Stoke/Text", Texts.Get "stoke")
  behaviour:SetText(find "Card/Menu/Lists/Text", Texts.Get "lists")
  behaviour:SetText(find "Hint/Bubble/Text", Texts.Get "hint")
  behaviour:SetText(find "Tale/Text", Texts.Get "tale")
  behaviour:SetText(find "Town/Text", Texts.Get "town")
  behaviour:SetText(find "Battle/Text", Texts.Get "battle")
  show_warmth()
  -- The guide marks its button before the button is bound, so that the binding reports the step.
  GuideManager.Start(behaviour, find "Card/Menu/Styles", find "Hint")

  behaviour:AddClick(find "Card/Menu/Styles", function() UIManager.Open("Styles", UIManager.POPUP) end, true)
  behaviour:AddClick(find "Card/Menu/Lists", function() UIManager.Open("Lists", UIManager.POPUP) end, true)
  behaviour:AddClick(find "Card/Menu/Chat", function() UIManager.Open("Chat", UIManager.POPUP) end, true)
  behaviour:AddClick(find "Tale", function() AnimJuQingManager.Play() end, true)
  behaviour:AddClick(find "Town", function() MainSceneManager.Open() end, true)
  behaviour:AddClick(find "Battle", function() BattleManager.Open() end, true)
  behaviour:AddClick(find "Corner/Restart", function() gameMgr:RestartApp() end, true)
  behaviour:AddPressClick(find "Card/Menu/Stoke",
    function() soundMgr:PlayEffect("stoke") end,
    function() warmth = warmth + 1 show_warmth() end,
    function() if warmth >= 20 then say(Texts.Get "warm") end end, { })
  behaviour:AddToggle(find "Corner/Music", function(_, on)
    soundMgr:SetPlayBeiJing(on)
    behaviour:Save("sample.music", on and "on" or "off")
  end, nil)
  local music_on = behaviour:Load("sample.music", "on") == "on"
  find("Corner/Music"):GetComponent("Toggle"):SetIsOnWithoutNotify(music_on)
  soundMgr:SetPlayBeiJing(music_on)
  soundMgr:PlayBacksound("home", true)

  say(Texts.Get "connecting")
  Network.Listen("chat", function(name, line)
    say(name .. ": " .. line)
    ChatPanel.Heard(name, line)
  end)
  Network.Listen("welcome", function() Network.Chat(Texts.Get "hello") end)
  Network.Connect(Texts.Get "traveller")
end

function HomePanel.OnDestroy()
  Network.Listen("chat", nil)
  Network.Listen("welcome", nil)
  panel, behaviour = nil, nil
end
