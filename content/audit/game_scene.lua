-- "GameScene": the managers, and the game's panels below "Canvas/GuiCamera". Code fills in the texts and the rows.

local tables = use "tables"
local art = use "art"
local stage = use "stage"

local function box(h, title, children)
  return ui.panel "Box" { w = 660, h = h, radius = 40, frame = "frame",
    ui.ribbon "Title" { text = title, w = 440, top = -40 },
    ui.close "Close" {},
    children,
  }
end

-- A full screen whose top row keeps below a notch; the hub's scene or the fight shows in the strip beside it.
local BELOW_NOTCH = { mAdaptationMode = "TopBlack" }

-- A pop-up whose class is named after it; `parts` sets the class's fields.
local function pop(name, children, parts)
  return ui.group(name) { active = false, with = { [name] = parts or {} }, ui.dimmer "Dimmer" {}, children }
end

-- An item icon: a reward's picture and its amount.
local function dao_ju(props)
  local icon, count, tint = props.icon or 72, props.count or 26, props.tint or "white"
  props.icon, props.count, props.tint = nil, nil, nil
  props[#props + 1] = ui.image "Face" { sprite = "💎", size = icon, top = 0 }
  props[#props + 1] = ui.label "Count" { text = "", size = count, bottom = 0, h = 34, color = tint }
  return ui.group "DaoJuPrefab" (props)
end

local function list(top, bottom, row)
  return ui.scroll "List" { left = 28, right = 28, top = top, bottom = bottom, stretch = true, spacing = 12, row }
end

local function price(name, x, color, coin, y)
  return ui.button(name) { w = 170, h = 64, right = x, y = y or 0, color = color, size = 26, label = { name = "Text", x = 16 },
    ui.icon(coin and "Coin" or "Icon") { sprite = coin or "🪙", size = 34, left = 10 } }
end

-- Full panels ------------------------------------------------------------------------------------------------

local login = ui.group "LoginPanel" { with = { AuditLoginPanel = {} },
  ui.backdrop "Sky" { pattern = "rays" },
  ui.icon "Logo" { sprite = "🏰", size = 260, y = 180 },
  ui.title "Loading" { text = 16600, size = 40, y = -80 },
  ui.button "Enter" { text = 16604, bottom = 160, w = 360 },
}

local function choice(name, x, tint, text, icon)
  return ui.button(name) { w = 250, h = 300, x = x, top = 80, color = tint, stacked = true, text = text, icon = icon, size = 30,
    ui.image "Light" { fill = true, sliced = true, sprite = skin.rounded(64, 8), color = "accent", raycast = false },
    ui.image "Dark" { fill = true, sliced = true, sprite = skin.rounded(64), color = color.alpha("shade", 0.45), raycast = false, active = false },
    ui.icon "Mark" { sprite = glyph "check", size = 60, right = 8, top = 8, color = "primary" } }
end

local create = ui.group "CreateRolePanel" { active = false,
  with = { AuditCreateRolePanel = { nameText = ref "Card/PanelInput/NameInput", btnQueDing = ref "Card/PanelInput/Confirm",
                                    ButtonChoseBoy = ref "Card/Boy", ButtonChoseGril = ref "Card/Girl",
                                    BoyLight = ref "Card/Boy/Light", BoyDark = ref "Card/Boy/Dark", BoyBall = ref "Card/Boy/Mark",
                                    GirlLight = ref "Card/Girl/Light", GirlDark = ref "Card/Girl/Dark", GirlBall = ref "Card/Girl/Mark",
                                    PanelInput = ref "Card/PanelInput" } },
  ui.backdrop "Sky" { pattern = "hills" },
  ui.panel "Card" { w = 640, h = 760, radius = 44, frame = "frame",
    ui.ribbon "Title" { text = 16601, w = 460, top = -44 },
    choice("Boy", -140, "sky_top", 16602, "👦"),
    choice("Girl", 140, "secondary", 16603, "👧"),
    -- The name and the confirmation, shown from the first choice on.
    ui.group "PanelInput" { fill = true,
      ui.label "NameLabel" { text = 16605, size = 30, left = 48, top = 420, align = "left", w = 300 },
      ui.input "NameInput" { left = 48, right = 48, top = 470, h = 80, limit = 12, hint = "Ann" },
      ui.button "Confirm" { text = 16604, w = 420, bottom = 48, h = 96, size = 34 },
    },
  },
}

local function menu_button(name, icon, text, color)
  return ui.button(name) { icon = icon, text = text, stacked = true, w = 200, h = 170, radius = 30, size = 26, color = color }
end

local hub = ui.group "AuditMainSecPanel" { active = false,
  with = { ScreenAdaptation = BELOW_NOTCH,
    AuditMainPanel = { GoldText = ref "Top/Gold/Text", DiamondText = ref "Top/Diamonds/Text", NameText = ref "Top/Name",
                       LevelText = ref "Top/Level", ExpText = ref "Top/Exp", HeadICon = ref "Top/Portrait/icon",
                       FightLevelText = ref "Tower/Stage", PlayerLevelUpEffect = ref "LevelUp",
                       addDiamondBtn = ref "Top/Diamonds/Add", addGoldBtn = ref "Top/Gold/Add", buttonAct = ref "Cards",
                       buttonSign = ref "Menu/Sign", buttonShop = ref "Menu/Shop", buttonRecharge = ref "Recharge",
                       buttonMail = ref "Menu/Mail", buttonLine = ref "Menu/Lineup", buttonTask = ref "Menu/Works",
                       buttonBackPack = ref "Bag", buttonEquip = ref "Menu/Equip", fightTowerButton = ref "Tower",
                       buttonArena = ref "Arena" } },
  -- The hub's 3D scene shows through; the sky and meadow of its camera lie behind the buttons.
  ui.panel "Top" { left = 20, right = 20, top = 20, h = 190, radius = 36, frame = "frame",
    ui.image "Portrait" { sprite = skin.circle(), color = "sky_top", size = 140, left = 20,
      ui.icon "icon" { sprite = "👦", size = 100 } },
    ui.label "Name" { text = "", size = 34, align = "left", left = 180, top = 22, w = 260 },
    ui.label "Level" { text = "", size = 28, align = "left", left = 180, top = 70, w = 120, color = "primary" },
    ui.bar "Exp" { left = 300, w = 150, top = 76, h = 28, value = 0, color = "accent", text = "" },
    ui.chip "Gold" { icon = "🪙", text = "0", left = 180, bottom = 20, w = 190,
      ui.icon_button "Add" { icon = glyph "plus", size = 48, right = -20, color = "secondary" } },
    ui.chip "Diamonds" { icon = "💎", text = "0", left = 420, bottom = 20, w = 190,
      ui.icon_button "Add" { icon = glyph "plus", size = 48, right = -20, color = "secondary" } },
  },
  ui.button "Cards" { w = 150, h = 120, left = 24, top = 230, radius = 32, color = "secondary", icon = "🎫", text = 16648, stacked = true, size = 22 },
  ui.button "Recharge" { w = 150, h = 120, left = 24, top = 362, radius = 32, color = "primary", icon = "💰", text = 16661, stacked = true, size = 22 },
  ui.button "Bag" { w = 150, h = 120, right = 24, top = 230, radius = 32, color = "sky_top", icon = "🎒", text = 16653, stacked = true, size = 22 },
  ui.button "Arena" { w = 150, h = 150, x = -270, y = -100, radius = 36, color = "primary", icon = "🏟️", text = 16644, stacked = true, size = 24 },
  ui.button "Tower" { w = 380, h = 150, x = 80, y = -100, radius = 40, color = "secondary", icon = "🗼", text = 16612, size = 40,
    ui.label "Stage" { text = "", size = 24, bottom = 8, color = "white" } },
  ui.grid "Menu" { cell = { 200, 170 }, columns = 3, spacing = 18, bottom = 36, h = 360, left = 30, right = 30, align = "center",
    menu_button("Sign", "📅", 16606, "primary"), menu_button("Mail", "✉️", 16607, "sky_top"),
    menu_button("Shop", "🛒", 16608, "accent"), menu_button("Lineup", "🐾", 16609, "primary"),
    menu_button("Equip", "🛡️", 16610, "sky_top"), menu_button("Works", "⛏️", 16611, "accent"),
  },
  ui.group "LevelUp" { active = false, h = 200, y = 200,
    ui.image "Rays" { sprite = skin.rays(), color = "accent", size = 420 },
    ui.title "Text" { text = 16613, size = 64 },
  },
}

-- The rounds zigzag down the map, a line leading from each to the next; lines lie behind the rounds, their ends tucked
-- under them.
local ROUND = { w = 270, h = 84, x = 165, top = 80, step = 92 }
local LINE = { tuck = 20, drop = 10, h = 14 }

local function round_node(i)
  local x = (i % 2 == 1) and -ROUND.x or ROUND.x
  return ui.button("Round" .. i) { w = ROUND.w, h = ROUND.h, x = x, top = ROUND.top + (i - 1) * ROUND.step, radius = 26,
    color = "sky_top", label = false,
    -- The round's enemy, the first pet of its enemy row.
    ui.image "Boss" { sprite = "👹", size = 60, left = 8 },
    ui.label "Label" { text = "", size = 28, left = 72, w = 66, align = "left", color = "white", outline = true },
    ui.label "Stars" { text = "", size = 26, right = 12, w = 86, align = "right", color = "accent", outline = true },
    ui.group "Open" { active = false, ui.icon "Sword" { sprite = "⚔️", size = 36, x = 14 } },
    ui.group "Cleared" { active = false, ui.icon "Done" { sprite = glyph "check", size = 36, x = 14, color = "white" } },
    ui.bar "Bar" { left = 18, right = 18, h = 12, bottom = 8, value = 1, color = "danger" },
    -- The level that a round needs, in the strip of its bar, which a locked round does not show.
    ui.plate "Lock" { fill = true, radius = 26, color = "#55606ecc",
      ui.icon "Padlock" { sprite = glyph "lock", size = 36, x = 14, color = "white" },
      ui.label "Text" { text = "", size = 18, left = 64, right = 12, bottom = 3, h = 22, color = "white" } },
  }
end

-- Line k leads from round k, beside its lower corner, to round k + 1, beside its upper one: lit while round k is
-- reached, its grey cover shown while it is locked.
local function round_line(k)
  local gap = ROUND.x - ROUND.w / 2
  local dx, dy = 2 * (gap + LINE.tuck), ROUND.step - 2 * LINE.drop
  local long = math.sqrt(dx * dx + dy * dy)
  local turn = math.deg(math.atan2(dy, dx)) * ((k % 2 == 1) and -1 or 1)
  local middle = ROUND.top + (k - 1) * ROUND.step + ROUND.h / 2 + ROUND.step / 2
  return ui.image("L" .. k) { w = long, h = LINE.h, top = middle - LINE.h / 2, rotation = turn, sliced = true,
    sprite = skin.fill("accent", LINE.h), raycast = false,
    ui.image "Gray" { fill = true, sliced = true, sprite = skin.fill("#8f99a6", LINE.h), raycast = false } }
end

template(ui.button "ChapterTab" { text = "", w = 200, h = 80, left = 0, anchor = { 0, 0.5 }, size = 26, color = "primary",
  ui.image "Selected" { sprite = skin.rounded(24, 8), color = "accent", fill = true, sliced = true, raycast = false },
  ui.icon "Lock" { sprite = glyph "lock", size = 36, right = 8 } })

local tower = ui.group "FightTowerPanel" { active = false,
  with = { ScreenAdaptation = BELOW_NOTCH,
    FightTowerPanel = { leftBtnPrefab = template "ChapterTab", DiamondCount = ref "Top/Diamonds/Text", reMainChallengCount = ref "Top/Tries",
                        AddChallengCountBtn = ref "Top/AddTry", DiamondAddBtn = ref "Top/Diamonds/Add", ShopBtn = ref "ShopButton",
                        ReturnBtn = ref "Top/Back",
                        LineGroupGray = each(9, function(k) return ref("Map/LineGroup/L" .. k .. "/Gray") end) } },
  ui.backdrop "Sky" { pattern = "clouds" },
  ui.panel "Top" { left = 20, right = 20, top = 20, h = 110, radius = 30,
    ui.icon_button "Back" { icon = glyph "back", size = 76, left = 16 },
    ui.label "Tries" { text = "", size = 28, left = 110, w = 250, align = "left" },
    ui.button "AddTry" { text = 16636, w = 136, h = 64, left = 316, size = 24, color = "secondary" },
    ui.chip "Diamonds" { icon = "💎", text = "0", right = 44, w = 176,
      ui.icon_button "Add" { icon = glyph "plus", size = 48, right = -20, color = "secondary" } },
  },
  -- The chapters, in a recycling list across, and the way to the shop beside them.
  ui.scroll "Chapters" { class = "ZuScrollRect", horizontal = true, length = 0, color = false, top = 146, h = 80, left = 30, right = 130,
    with = { ZuLoopDrag = { arrangeType = "Horizontal", spacing = 14, deltaMove = 214, itemTemplate = template "ChapterTab",
                            mask = ref "Viewport", container = ref "Viewport/Content" },
             ZuScrollRect = { movementType = "Elastic", decelerationRate = 0.2 } } },
  ui.icon_button "ShopButton" { icon = "🛒", size = 80, right = 30, top = 146, color = "accent" },
  -- As high as its ten rounds need, so that a taller screen shows more sky below it, not an empty card.
  ui.panel "Map" { left = 30, right = 30, top = 246, h = 1004, radius = 36, color = color.alpha("card", 0.9),
    ui.title "Title" { text = "", size = 34, top = 24 },
    ui.group "LineGroup" { each(9, function(k) return round_line(k) end) },
    each(10, function(i) return round_node(i) end),
  },
}

-- Pop-ups ----------------------------------------------------------------------------------------------------

local sign = pop("AuditLog1stPopPanel", box(900, 16614, {
  ui.grid "Days" { cell = { 180, 200 }, columns = 3, spacing = 16, top = 80, left = 40, right = 40, h = 660, align = "center",
    each(7, function(k)
      return ui.card("Day" .. k) {
        ui.label "Name" { text = "", size = 24, top = 8 },
        ui.row "GridContent" { left = 4, right = 4, top = 40, bottom = 8, spacing = 6,
          ui.group "WuPinArea" { active = false, w = 80, h = 150,
            ui.label "WuPinName" { text = "", size = 20, top = 0, h = 28, left = 0, right = 0, color = "muted" },
            dao_ju { top = 30, bottom = 0, left = 0, right = 0, icon = 64, count = 22, tint = "primary" },
          },
        },
        ui.image "Next" { fill = true, sliced = true, sprite = skin.rounded(24), color = color.alpha("accent", 0.3), active = false },
        ui.image "Done" { fill = true, sliced = true, sprite = skin.rounded(24), color = color.alpha("shade", 0.55), active = false,
          ui.icon "Check" { sprite = glyph "check", size = 80, color = "white" } },
      }
    end),
    -- In the place after the seventh day, once every day is claimed.
    ui.card "DangBan8" { active = false, color = color.alpha("accent", 0.35),
      ui.icon "Check" { sprite = glyph "check", size = 70, top = 16, color = "primary" },
      ui.label "Text" { text = 16680, size = 22, left = 8, right = 8, bottom = 12, h = 80, color = "primary" } },
  },
  ui.button "Sign" { text = 16615, w = 420, bottom = 40, h = 90 },
  ui.label "Signed" { text = 16616, size = 28, bottom = 60, active = false, color = "muted" },
}), (function()
  local parts = { CloseButton = ref "Box/Close", btnQianDao = ref "Box/Sign", textQDLQName = ref "Box/Sign/Text",
                  textTiShi = ref "Box/Signed", imageEw = ref "Box/Days/DangBan8",
                  btnDangBan = {}, daoJuPosFather = {}, daoJuPos = {}, daoJuObj = {} }
  for k = 1, 7 do
    local day = "Box/Days/Day" .. k
    parts.btnDangBan[k] = ref(day .. "/Done")
    parts.daoJuPosFather[k] = ref(day .. "/GridContent")
    parts.daoJuPos[k] = ref(day .. "/GridContent/WuPinArea")
    parts.daoJuObj[k] = ref(day .. "/GridContent/WuPinArea/DaoJuPrefab")
  end
  return parts
end)())

local mail = pop("AuditMai1stPopPanel", box(1100, 16607, {
  list(70, 520, ui.button "Bar" { active = false, h = 84, flat = true, color = "card", label = false,
    ui.label "Title" { text = "", size = 26, left = 60, right = 20, align = "left" },
    ui.icon "Envelope" { sprite = "✉️", size = 44, left = 10 },
    ui.image "SelectImage" { fill = true, sliced = true, sprite = skin.rounded(16), color = color.alpha("primary", 0.25), active = false },
    ui.image "RedPoint" { sprite = skin.circle(), color = "danger", size = 22, right = 12, top = 8 },
  }),
  ui.well "Detail" { left = 28, right = 28, bottom = 190, h = 310,
    ui.label "Text" { text = "", size = 26, left = 20, right = 20, top = 16, bottom = 90, align = "top_left" },
    ui.chip "Reward" { icon = "🎁", text = "", bottom = 16, w = 330 },
  },
  ui.button "Get" { text = 16618, w = 190, h = 72, x = -110, bottom = 100, size = 26 },
  ui.label "HasGet" { text = 16622, size = 26, x = -110, bottom = 114, color = "muted", active = false },
  ui.button "Del" { text = 16620, w = 190, h = 72, x = 110, bottom = 100, size = 26, color = "neutral" },
  ui.button "GetAll" { text = 16619, w = 250, h = 72, x = -150, bottom = 20, size = 26, color = "secondary" },
  ui.button "DelAll" { text = 16621, w = 250, h = 72, x = 150, bottom = 20, size = 26, color = "danger" },
}), { closeBtn = ref "Box/Close", OneKeyDelBtn = ref "Box/DelAll", OneKeyGetBtn = ref "Box/GetAll", DelBtn = ref "Box/Del",
      GetBtn = ref "Box/Get", GetGrayText = ref "Box/HasGet", MailContainer = ref "Box/List/Viewport/Content",
      MailBarPrefab = ref "Box/List/Viewport/Content/Bar", MailDetailText = ref "Box/Detail/Text", DaoJuPrefab = ref "Box/Detail/Reward" })

local shop = pop("AuditShopPopPanel", box(1100, 16608, {
  list(70, 110, ui.card "Item" { active = false, h = 120,
    ui.image "Face" { sprite = "🎁", size = 90, left = 16 },
    ui.label "Name" { text = "", size = 28, align = "left", left = 120, top = 14, w = 300 },
    ui.label "Gets" { text = "", size = 22, align = "left", left = 120, bottom = 18, w = 300, color = "muted" },
    ui.button "Buy" { text = "", w = 170, h = 66, right = 16, size = 26, label = { name = "Text", x = 18 } },
    ui.icon "Coin" { sprite = "🪙", size = 36, right = 140 },
    ui.icon "Gem" { sprite = "💎", size = 36, right = 140, active = false },
    ui.badge "Bought" { text = 16624, right = 6, top = 2, active = false },
  }),
  ui.button "Refresh" { text = 16623, w = 240, h = 72, bottom = 24, color = "secondary", size = 26 },
}), { CloseButton = ref "Box/Close", refreshButton = ref "Box/Refresh", ItemPrefabParent = ref "Box/List/Viewport/Content",
      ItemPrefab = ref "Box/List/Viewport/Content/Item" })

local vip = pop("AuditVip1stPopPanel", {
  box(1000, 16625, {
    list(70, 40, ui.card "Offer" { active = false, h = 130,
      ui.icon "Icon" { sprite = "💎", size = 90, left = 16 },
      ui.label "Name" { text = "", size = 28, align = "left", left = 120, top = 18, w = 300 },
      ui.label "Diamonds" { text = "", size = 26, align = "left", left = 120, bottom = 20, w = 300, color = "primary" },
      ui.button "Buy" { text = "", w = 170, h = 70, right = 16, color = "accent", size = 28 },
    }),
  }),
  -- The store's answer may never come: the mark lets the rows and the close button be tapped while it stands. It
  -- takes the box's size, so that it stands at the box's foot on a screen of any height.
  ui.group "Waiting" { active = false, w = 660, h = 1000,
    ui.panel "Card" { w = 460, h = 110, radius = 30, bottom = 30, raycast = false,
      ui.label "Text" { text = 16626, size = 30 } } },
}, { closeBtn = ref "Box/Close", czPreFather = ref "Box/List/Viewport/Content", czPrefabs = ref "Box/List/Viewport/Content/Offer" })

-- Six slots: a pet in each, or a button that opens the list of the pets still resting.
local lineup = pop("AuditLin1stPopPanel", box(1100, 16627, {
  ui.label "Count" { text = "", size = 30, top = 60, color = "primary" },
  list(110, 40, ui.card "HeroPrefab" { active = false, h = 150,
    ui.group "BgWeapon" {
      ui.image "Face" { sprite = "🐾", size = 100, left = 14 },
      ui.label "Name" { text = "", size = 28, align = "left", left = 126, top = 22, w = 260 },
      ui.label "Stats" { text = "", size = 22, align = "left", left = 126, bottom = 26, w = 260, color = "muted" },
      ui.hit "ClickInfoArea" { right = 200, with = { "Button" } },
      ui.button "NotGoFightBtn" { text = 16659, w = 170, h = 56, right = 14, y = -32, size = 22, color = "secondary", active = false },
      price("Up", 14, "primary", "🪙", 32),
    },
    ui.button "AddCard" { text = 16655, icon = glyph "plus", left = 14, right = 14, top = 14, bottom = 14, size = 28, color = "sky_top" },
  }),
  ui.panel "AddCardPanel" { active = false, left = 20, right = 20, top = 100, bottom = 20, radius = 30, frame = "frame",
    ui.label "Title" { text = 16658, size = 30, top = 24, color = "primary" },
    ui.icon_button "ButtonClose" { icon = glyph "back", size = 64, left = 18, top = 14 },
    ui.label "AllFightText" { text = 16656, size = 28, color = "muted", active = false },
    list(80, 30, ui.card "ElfSelectPrefab" { active = false, h = 150,
      ui.image "Face" { sprite = "🐾", size = 100, left = 14 },
      ui.label "Name" { text = "", size = 28, align = "left", left = 126, top = 22, w = 260 },
      ui.label "Stats" { text = "", size = 22, align = "left", left = 126, bottom = 26, w = 260, color = "muted" },
      ui.button "ButtonGoFight" { text = 16657, w = 150, h = 64, right = 14, size = 26, color = "primary" },
    }),
  },
}), { CloseButton = ref "Box/Close", SoldiderPrefab = ref "Box/List/Viewport/Content/HeroPrefab",
      AddCardPanel = ref "Box/AddCardPanel", AcpCloseBtn = ref "Box/AddCardPanel/ButtonClose" })

-- The empty lists' texts come after the lists, whose backdrops would cover them.
local equip = pop("AuditEquip1stPopPanel", box(1100, 16610, {
  list(70, 40, ui.card "Equip" { active = false, h = 170,
    ui.image "Face" { sprite = "🛡️", size = 100, left = 14, top = 14 },
    ui.label "Name" { text = "", size = 28, align = "left", left = 126, top = 12, w = 300 },
    ui.label "Desc" { text = "", size = 20, align = "left", left = 126, top = 52, w = 300, color = "muted" },
    ui.label "InUse" { text = "", size = 22, align = "left", left = 126, bottom = 16, w = 220, color = "primary" },
    price("Up", 14, "primary", "🪙", 38),
    ui.button "Use" { text = 16630, w = 130, h = 56, right = 14, bottom = 12, size = 22, color = "secondary" },
    ui.button "Unload" { text = 16631, w = 130, h = 56, right = 154, bottom = 12, size = 22, color = "neutral" },
  }),
  ui.label "NoEquipText" { text = 16629, size = 28, color = "muted", active = false },
  -- Played over the picture of the piece whose level went up.
  ui.group "AtlasEffect" { active = false, w = 10, h = 10,
    ui.image "Rays" { sprite = skin.rays(), color = "accent", size = 200 },
    ui.icon "Star" { sprite = "✨", size = 90 },
  },
}), { CloseButton = ref "Box/Close", content = ref "Box/List/Viewport/Content", equipPrefab = ref "Box/List/Viewport/Content/Equip",
      effect = ref "Box/AtlasEffect", NoEquipTextObj = ref "Box/NoEquipText" })

local function slot(name, picture)
  return ui.card(name) { active = false,
    ui.image "zb_img" { sprite = picture, size = 96, y = 10 },
    ui.label "Number_Text" { text = "", size = 24, bottom = 8, color = "primary" },
  }
end

-- The chosen tab is ringed; a veil over its face would make it look switched off.
local function tab(name, text)
  return ui.button(name) { text = text, color = "secondary", size = 28,
    ui.image "Selected" { sprite = skin.rounded(24, 8), color = "primary", fill = true, sliced = true, raycast = false, active = false } }
end

local bag = pop("AuditBP1stPopPanel", box(1000, 16651, {
  ui.row "Tabs" { top = 70, h = 80, left = 40, right = 40, spacing = 20, share = true, tab("Pets", 16660), tab("Gear", 16610) },
  ui.scroll "PetsPanel" { left = 28, right = 28, top = 170, bottom = 40, cell = { 140, 150 }, columns = 4, spacing = 12,
    slot("Pet", "🐾") },
  ui.scroll "EquipPanel" { left = 28, right = 28, top = 170, bottom = 40, cell = { 140, 150 }, columns = 4, spacing = 12,
    slot("ZBFrame1", "🛡️") },
  ui.label "NoEquipText" { text = 16652, size = 28, color = "muted", active = false },
}), { CloseButton = ref "Box/Close", elfBtn = ref "Box/Tabs/Pets", equipBtn = ref "Box/Tabs/Gear",
      elfSelect = ref "Box/Tabs/Pets/Selected", equipSelect = ref "Box/Tabs/Gear/Selected",
      ElfPanel = ref "Box/PetsPanel", EquipPanel = ref "Box/EquipPanel", NoEquipTextObj = ref "Box/NoEquipText" })

-- A row of the works' recycling list, as wide as the list.
template(ui.card "WorkRow" { left = 12, right = 12, top = 0, h = 160,
    ui.icon "Icon" { sprite = "⛏️", size = 80, left = 16 },
    ui.label "Name" { text = "", size = 28, align = "left", left = 110, top = 14, w = 300 },
    ui.label "Gold" { text = "", size = 24, align = "left", left = 150, top = 56, w = 200, color = "primary" },
    ui.icon "Coin" { sprite = "🪙", size = 32, left = 110, top = 56 },
    ui.bar "Bar" { left = 110, w = 240, h = 30, bottom = 18, value = 1, color = "accent", text = "" },
    -- On the bar, where the start button that stands right of it while the work rests does not cover it.
    ui.label "Time" { text = "", size = 22, left = 110, bottom = 20, w = 240 },
    -- Where the start comes once the work is open: a second tap of a quick pair starts it, and pays for no level.
    ui.button "Open" { text = "", w = 190, h = 64, right = 14, bottom = 12, size = 22, color = "secondary" },
    price("Up", 14, "primary", "🪙", 28),
    ui.label "Max" { text = 16634, size = 30, right = 60, top = 20, color = "accent", active = false },
    ui.button "Start" { text = 16633, w = 170, h = 56, right = 14, bottom = 12, size = 24, color = "accent" },
})

local works = pop("AuditTas1stPopPanel", box(1100, 16632, {
  ui.scroll "List" { class = "ZuScrollRect", length = 0, left = 28, right = 28, top = 70, bottom = 40,
    with = { ZuLoopDrag = { arrangeType = "Vertical", spacing = 12, deltaMove = 172, itemTemplate = template "WorkRow",
                            mask = ref "Viewport", container = ref "Viewport/Content" },
             ZuScrollRect = { movementType = "Elastic", decelerationRate = 0.2 } } },
}), { CloseButton = ref "Box/Close", TaskPrefab = template "WorkRow" })

local function side(name, top, bottom, title, tint)
  return ui.panel(name) { left = 30, right = 30, h = 220, top = top, bottom = bottom, radius = 36, color = color.alpha(tint, 0.85),
    ui.image "Frame" { sprite = skin.circle(), color = "white", size = 52, top = 6, left = 18,
      ui.image "Icon" { sprite = "🐾", size = 42 } },
    ui.label "Side" { text = title, size = 26, top = 14, left = 80, align = "left", w = 180, color = "white" },
    ui.label "Name" { text = "", size = 28, top = 14, right = 112, align = "right", w = 300, color = "white" },
    ui.label "Level" { text = "", size = 28, top = 14, right = 24, align = "left", w = 84, color = "white" },
    ui.bar "Hp" { left = 24, right = 24, top = 64, h = 36, value = 1, color = "danger", text = "" },
    ui.row "Pets" { left = 24, right = 24, bottom = 16, h = 90, spacing = 8, share = true,
      ui.card "Pet" { active = false,
        ui.image "Paw" { sprite = "🐾", size = 56, left = 8 },
        ui.label "Hp" { text = "", size = 22, left = 64, right = 6, align = "left" },
        ui.image "Down" { fill = true, sprite = skin.rounded(20), color = color.alpha("shade", 0.7), active = false,
          ui.icon "X" { sprite = "💫", size = 70 } },
      },
    },
  }
end

-- The overlay of the tower fight: the models fight on the backdrop behind it, and the bars follow each strike.
local fight = ui.group "CommonFightPopPanel" { active = false,
  with = { ScreenAdaptation = BELOW_NOTCH,
    CommonFightPanel = { playerIcon = ref "Player/Frame/Icon", enemyIcon = ref "Enemy/Frame/Icon",
                         playerName = ref "Player/Name", enemyName = ref "Enemy/Name",
                         playerLevel = ref "Player/Level", enemyLevel = ref "Enemy/Level",
                         playerSliderValue = ref "Player/Hp/Text", enemySliderValue = ref "Enemy/Hp/Text",
                         timeText = ref "Top/Turn", fightName = ref "Top/Name",
                         playerSlider = ref "Player/Hp/Fill", enemySlider = ref "Enemy/Hp/Fill" } },
  ui.panel "Top" { left = 20, right = 20, top = 20, h = 140, radius = 30,
    ui.icon_button "Leave" { icon = glyph "back", size = 76, left = 16, top = 14, active = false },
    ui.title "Name" { text = "", size = 38, top = 14 },
    ui.label "Turn" { text = "", size = 26, bottom = 16, color = "primary" },
  },
  side("Enemy", 170, nil, 16639, "danger"),
  side("Player", nil, 24, 16638, "primary"),
}

-- A tap anywhere closes it: the windows let taps through to the background below them.
local result = ui.group "FightResultPopPanel" { active = false,
  with = { ScreenAdaptation = BELOW_NOTCH, FightResultPopPanel = { WinPanel = ref "Win", WinPanel_DungeonName = ref "Win/AtlasText/DungeonName",
                                   WinPanel_DungeonDiff = ref "Win/AtlasText/DungeonDiff", LosePanel = ref "Lose",
                                   BgObj = ref "Bg" } },
  ui.backdrop "Sky" { pattern = "rays" },
  ui.dimmer "Bg" { with = { "Button" } },
  -- Low enough that the tip of what was won floats above its title.
  ui.panel "Win" { w = 600, h = 560, y = -190, radius = 40, frame = "frame", raycast = false,
    ui.ribbon "Title" { text = 16510, w = 420, top = -40 },
    ui.group "AtlasText" { fill = true,
      ui.label "DungeonName" { text = "", size = 30, top = 60 },
      ui.label "DungeonDiff" { text = "", size = 24, top = 100, color = "muted" },
    },
    ui.icon "Trophy" { sprite = "🏆", size = 150, y = 40 },
    ui.label "Stars" { text = "", size = 60, y = -80, color = "accent" },
    ui.label "Continue" { text = 16637, size = 30, bottom = 40, color = "primary" },
  },
  ui.panel "Lose" { w = 600, h = 560, y = -190, radius = 40, frame = "frame", raycast = false, active = false,
    ui.ribbon "Title" { text = 16511, w = 420, top = -40 },
    ui.icon "Strong" { sprite = "💪", size = 150, y = 40 },
    ui.label "Continue" { text = 16637, size = 30, bottom = 40, color = "primary" },
  },
}

local guide = ui.group "AuditGuild1stPopPanel" { active = false,
  with = { AuditGuild1stPopPanel = { guildLevel = 3, TaskBtn = ref "Menu/Works", TaskListUIParentObj = ref "AuditTas1stPopPanel/Box/List/Viewport/Content",
                                     finger = ref "NormalPanel/XinShouYinDao_ShouZhi", buttonTouch = ref "NormalPanel/buttonTouch",
                                     parentObj = ref "NormalPanel" } },
  ui.group "NormalPanel" { active = false,
    ui.dimmer "Dimmer" { color = "#00000066" },
    ui.hit "buttonTouch" { w = 210, h = 180, with = { "Button" } },
    ui.group "XinShouYinDao_ShouZhi" { w = 10, h = 10,
      ui.image "Ring" { sprite = skin.circle(), color = color.alpha("accent", 0.45), size = 230 },
      ui.icon "Finger" { sprite = "👇", size = 110, x = 40, y = 100 },
    },
  },
}

local function card(name, y, icon, tint)
  return ui.card(name) { h = 230, left = 30, right = 30, top = y,
    ui.image "Badge" { sprite = skin.circle(), color = tint, size = 130, left = 20 },
    ui.icon "Icon" { sprite = icon, size = 90, left = 40 },
    ui.label "Name" { text = "", size = 30, align = "left", left = 170, top = 20, w = 260 },
    ui.label "Desc" { text = "", size = 24, align = "left", left = 170, top = 66, w = 400, color = "muted" },
    ui.chip "Gets" { icon = "💎", text = "", left = 170, bottom = 20, w = 200 },
    ui.button "Buy" { text = "", w = 170, h = 70, right = 20, bottom = 20, color = "accent", size = 28 },
    ui.chip "Owned" { icon = glyph "check", text = 16646, w = 180, right = 20, bottom = 24, active = false },
  }
end

local cards = pop("AuditAct1stPopPanel", box(900, 16647, {
  card("White", 70, "🥈", "sky_top"), card("Yellow", 320, "🥇", "secondary"), card("Fund", 570, "🌱", "primary"),
}))

-- The overlay of the endless fight, whose models fight on the backdrop behind it.
local arena = ui.group "AuditArenaPopPanel" { active = false, with = { AuditArenaPopPanel = {}, ScreenAdaptation = BELOW_NOTCH },
  ui.panel "Top" { left = 20, right = 20, top = 20, h = 120, radius = 30,
    ui.icon_button "Leave" { icon = glyph "back", size = 76, left = 16 },
    ui.title "Stage" { text = "", size = 36, left = 110, w = 260, align = "left" },
    ui.label "Wins" { text = "", size = 26, right = 24, w = 240, align = "right", color = "primary" },
  },
}

local function step(name, text, x, tint)
  return ui.button(name) { text = text, w = 110, h = 80, x = x, y = 40, color = tint, size = 30 }
end

local buy_count = pop("BuyCountPopPanel", ui.panel "Box" { w = 600, h = 520, radius = 40, frame = "frame",
  ui.ribbon "Title" { text = "", w = 420, top = -40 },
  ui.close "Close" {},
  step("JianShiBtn", "-10", -230, "neutral"), step("JianOnBtn", "-1", -110, "neutral"),
  ui.well "Count" { w = 100, h = 80, y = 40, ui.label "CurNumText" { text = "0", size = 36 } },
  step("JiaOneBtn", "+1", 110, "primary"), step("JiaTenBtn", "+10", 230, "primary"),
  ui.chip "total" { icon = "💎", text = "0", w = 240, y = -70, label = { name = "count" } },
  ui.button "QueXiaoBtn" { text = 16649, w = 220, x = -130, bottom = 36, color = "neutral" },
  ui.button "ConfirmBtn" { text = 16650, w = 220, x = 130, bottom = 36 },
}, { systemTitleText = ref "Box/Title/Text", curNumText = ref "Box/Count/CurNumText", totalCostCountText = ref "Box/total/count",
     confirmBtn = ref "Box/ConfirmBtn", cancelBtn = ref "Box/QueXiaoBtn", closeBtn = ref "Box/Close",
     subTenBtn = ref "Box/JianShiBtn", subOneBtn = ref "Box/JianOnBtn", addOneBtn = ref "Box/JiaOneBtn", addTenBtn = ref "Box/JiaTenBtn" })

-- The short tip takes no press: a tap goes through it to what lies below.
local tip = ui.group "AuditToo1stPopPanel" { active = false, with = { AuditToo1stPopPanel = {} },
  ui.panel "Box" { w = 560, h = 120, y = 120, radius = 60, color = color.alpha("shade", 0.85), raycast = false,
    ui.label "Text" { text = "", size = 30, color = "white", left = 24, right = 24 } },
}

-- Each showing is a group of its own, taken from a pool with the tip as its root and stacked over the older ones.
local gained = ui.group "HuoDeWuPinTiShiPanel" { active = false, w = 600, h = 240, y = 260,
  with = { HuoDeWuPinTiShiPanel = { wuPinFatherPrefabs = ref "WuPinXiangItem", gridFather = ref "WuPinXiangItem/ScrollRect/GridContent/JiangLiItem",
                                    daoJuPreObj = ref "WuPinXiangItem/ScrollRect/GridContent/JiangLiItem/DaoJuPrefab" } },
  ui.panel "WuPinXiangItem" { fill = true, radius = 40, color = color.alpha("primary", 0.94), active = false, raycast = false,
    ui.icon "Gift" { sprite = "🎁", size = 70, top = -34 },
    ui.group "ScrollRect" { left = 24, right = 24, top = 46, bottom = 18,
      ui.row "GridContent" { fill = true, spacing = 12,
        ui.group "JiangLiItem" { active = false, w = 120, h = 130, dao_ju { fill = true } },
      },
    },
  },
}

sound "click" (sounds.click)
sound "hit" (sounds.hit)
sound "zap" { { wave = "saw", pitch = 900, endPitch = 200, length = 0.2, decay = 0.1 } }
sound "win" (sounds.fanfare)
sound "lose" (sounds.lose)
music "hub" { tempo = 100, chords = "C Am F G", backing = "calm",
  { "marimba", "E5 . G5 E5 C6 - G5 . | A5 . E5 C5 E5 - . ." } }
music "battle" { tempo = 132, chords = "Am F C G", backing = "lively",
  { "brass", "A4 C5 E5 C5 A4 - E5 . | F4 A4 C5 A4 G4 - B4 ." } }

local ui_camera = ui.camera "Main Camera" { overlay = true, depth = 1, with = { Camera = { cullingMask = 32 } } }

scene "GameScene" {
  object "AuditSoundManager" { with = {
    AudioSource = { playOnAwake = false },
    AuditSoundManager = { loginBgm = sound "hub", battleBgm = sound "battle", physicsDamageAudio = sound "hit",
                          magicDamageAudio = sound "zap", clickAudio = sound "click", winAudio = sound "win",
                          loseAudio = sound "lose" },
  } },
  object "AuditGameManager" { with = {
    SingleGameFightManager = { tables = tables, sceneList = { ref "FightScenes/Meadow", ref "FightScenes/Snow", ref "FightScenes/Desert" },
                               roleList = stage.role_refs, rolePool = ref "RolePool", effectPool = ref "EffectPool",
                               flyItemPool = ref "FlyItemPool", uiPool = ref "UIPool" },
    -- The fights, reached by the messages sent to this object.
    AuditTBFight = {},
    AuditRTFight = { rowSpread = 3 },
    SingleGamePanelManager = {},
    SingleGameSpriteManager = { spriteBundles = art.bundles },
    AuditTimerManager = {},
    AuditConfigManager = {},
    AuditGameManager = {},
    SinglegamePlayerManager = {},
  }, stage.templates, stage.backdrops },
  stage.hub,
  ui_camera,
  ui.events "EventSystem" {},
  ui.canvas "Canvas" { camera = ui_camera,
    ui.group "GuiCamera" {
      ui.group "Panel" { login, create, hub, tower },
      ui.group "PopPanel" { sign, mail, shop, vip, lineup, equip, works, cards, bag, fight, result, arena, buy_count, guide, tip },
      ui.group "Temp" { gained },
    },
  },
}
