-- Lines of the chat room. What the player types goes through the word filter before it is sent.

ChatPanel = {}

local FORBIDDEN = { "darn", "heck", "笨蛋" }
local KEPT = 30
local FACES = { Keeper = "keeper", ["守护者"] = "keeper" }

local panel, behaviour, line_template

local function find(path) return panel.transform:Find(path).gameObject end

local function add_line(name, text)
  local content = find("Window/Lines/Viewport/Content").transform
  local line = line_template:Instantiate(content)
  line.name = "Line"
  behaviour:SetText(line.transform:Find("Text").gameObject, name .. ": " .. text)
  -- The face arrives on a later frame, together with the other pictures that the frame asks for.
  behaviour:SetImage(line.transform:Find("Face").gameObject, "atlas/Faces", FACES[name] or "traveller")
  if content.childCount > KEPT then SceneObject.Destroy(content:GetChild(0).gameObject) end
end

function ChatPanel.Heard(name, line)
  if not panel or not line_template then return end
  add_line(name, line)
  soundMgr:PlayEffect("chat_in")
end

function ChatPanel.Awake(obj)
  panel, behaviour = obj, obj:GetComponent("LuaBehaviour")
  local filter = ZuShieldedWordManager.GetInstance()
  if not filter:HasLoad() then filter:LoadShieldedWord(FORBIDDEN) end
  resMgr:LoadPrefab("ui/ChatPanel", "ChatLine", function(templates)
    line_template = templates[1]
  end)
  behaviour:SetText(find "Window/Title/Text", Texts.Get "chat_title")
  behaviour:SetText(find "Window/Say/Placeholder", Texts.Get "say")
  behaviour:SetText(find "Window/Send/Text", Texts.Get "send")
  behaviour:AddClick(find "Window/Send", function()
    local field = find("Window/Say"):GetComponent("InputField")
    if field.text == "" then return end
    Network.Chat(filter:CheckShieldedWord(field.text))
    field.text = ""
  end, true)
  behaviour:AddClick(find "Window/Close", function() UIManager.Close("Chat") end, true)
  find("Window/Close"):GetComponent("ButtonSoundPlay"):SetType(SoundName.ButtonClose)
end

function ChatPanel.OnDestroy()
  panel, behaviour, line_template = nil, nil, nil
  resMgr:UnloadAssetBundle("ui/ChatPanel", false)
end
