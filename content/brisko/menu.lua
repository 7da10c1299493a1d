-- The menu: what the player owns, the start of a game and the shop.

local look = use "look"
local play = look.play

-- A count of the player's that opens where more of it are got.
local function counter_button(name, icon, x, calls)
  table.insert(calls, 1, play "ui_positive")
  return ui.button(name) { icon = icon, text = "0", w = 200, h = 80, x = x, top = 38, color = "card", on_click = calls,
    ui.badge "Plus" { text = "+", right = -8, top = -8 },
  }
end

local revive_panel = ui.popup "RevivePanel" { title = "Revives", height = 700, active = false,
  on_close = call("ReviveHolder", "OnCloseButtonClick"),
  ui.icon "Heart" { sprite = "revive", size = 130, top = 110 },
  ui.label "Note" { text = "Out of room? A revive clears the board around the frame. One is free every day!",
    size = 28, w = 540, h = 110, top = 250 },
  ui.card "Owned" { w = 220, h = 130, x = -120, y = -90, radius = 30,
    ui.label "Caption" { text = "You have", size = 26, color = "muted", top = 12, h = 34, w = 200 },
    ui.title "Count" { text = "0", size = 54, bottom = 12, h = 70, w = 200 },
  },
  ui.card "Limit" { w = 220, h = 130, x = 120, y = -90, radius = 30,
    ui.label "Caption" { text = "Up to", size = 26, color = "muted", top = 12, h = 34, w = 200 },
    ui.title "Count" { text = "0", size = 54, bottom = 12, h = 70, w = 200 },
  },
  ui.button "Ok" { text = "Get more", w = 260, x = -140, bottom = 50,
    on_click = { play "ui_positive", call("ReviveHolder", "OnOkButtonClick") } },
  ui.button "Later" { text = "Later", w = 220, x = 150, bottom = 50, color = "neutral",
    on_click = { play "ui_positive", call("ReviveHolder", "OnCloseButtonClick") } },
}

local function prop_count(name, icon, x)
  return ui.card(name) { w = 150, h = 150, x = x, radius = 32,
    ui.icon "Icon" { sprite = icon, size = 76, y = 18 },
    ui.label "Count" { text = "0", size = 34, y = -44, w = 130, h = 44 },
  }
end

local function reward_slot(name, width, with)
  width = width or 90
  return ui.group(name) { w = width, h = 90, with = with,
    ui.icon "Icon" { sprite = "diamonds", size = width * 0.64, y = 12 },
    ui.label "Count" { text = "", size = 24, y = -32, w = width, h = 30, outline = true },
  }
end

local function card(name, y)
  return ui.card(name) { h = 250, left = 30, right = 30, y = y, radius = 34, with = { "MainUIMonthlyCardItem" },
    ui.icon "Icon" { sprite = "gold", size = 90, left = 24, top = 24 },
    ui.label "Name" { text = "", size = 34, align = "left", left = 130, right = 210, top = 26, h = 44 },
    ui.label "Days" { text = "", size = 26, color = "accent", align = "left", left = 130, right = 210, top = 72, h = 34 },
    ui.label "Describe" { text = "", size = 22, color = "muted", align = "left", left = 30, right = 210, bottom = 20, h = 40 },
    ui.row "Rewards" { left = 120, w = 300, h = 90, bottom = 62, spacing = 6, align = "left",
      reward_slot("Reward0"), reward_slot("Reward1"), reward_slot("Reward2"),
    },
    ui.button "Button" { text = "", w = 170, h = 84, right = 24, color = "primary" },
  }
end

local cards = ui.popup "Cards" { title = "Monthly cards", width = 680, height = 1000, active = false,
  on_close = call("CardsHolder", "ShowOrHideMonthlyCard", false),
  card("Gold", 230), card("Silver", -40), card("Copper", -310),
}

local welfare_reward = { MainUIWelfareRewardItem = { icon = ref "Icon", numberText = ref "Count" } }
local welfare_item = template(ui.card "Package" { h = 150, radius = 30,
  with = { MainUIWelfareItem = { needText = ref "Need", claimButton = ref "Claim", claimedMark = ref "Claimed",
    rewards = { ref "Rewards/Reward0", ref "Rewards/Reward1", ref "Rewards/Reward2", ref "Rewards/Reward3" } } },
  ui.icon "Gift" { sprite = "gift", size = 70, left = 18 },
  ui.label "Need" { text = "", size = 26, color = "accent", align = "left", left = 96, w = 200, top = 14, h = 34 },
  ui.row "Rewards" { left = 90, w = 320, h = 90, bottom = 8, spacing = 4, align = "left",
    reward_slot("Reward0", 76, welfare_reward), reward_slot("Reward1", 76, welfare_reward),
    reward_slot("Reward2", 76, welfare_reward), reward_slot("Reward3", 76, welfare_reward),
  },
  ui.button "Claim" { text = "Claim", w = 140, h = 80, right = 18, color = "primary" },
  ui.icon "Claimed" { sprite = "done", size = 70, right = 50, active = false },
})

local welfare = ui.popup "Welfare" { title = "Recharge gifts", width = 680, height = 1020, active = false,
  on_close = call("WelfareHolder", "ShowOrHideWelfare", false),
  ui.label "Time" { text = "", size = 24, color = "muted", top = 100, h = 34, w = 600 },
  ui.label "Rules" { text = "", size = 26, top = 136, h = 80, w = 600 },
  ui.label "Recharged" { text = "", size = 28, color = "accent", top = 216, h = 40, w = 600 },
  ui.scroll "List" { fill = 30, top = 266, bottom = 30, spacing = 12, stretch = true },
}

scene "BKMain" {
  look.audio(),
  -- The menu keeps below a notch, and the stars fill the strip beside it.
  ui.stage { ui.backdrop "Backdrop" { pattern = "stars" }, ui.group "Menu" {
    with = { ScreenAdaptation = look.below_notch, MainUIManager = {
      backLifeNumberText = ref "Revives/Text", historyScoreText = ref "Best/Score", diamondsnumberText = ref "Diamonds/Text",
      hammerNumberText = ref "Hammers/Count", bombNumberText = ref "Bombs/Count", refreshNumberText = ref "Refreshes/Count",
      startButtonText = ref "Play/Text",
    } },
    ui.group "StartHolder" { w = 0, h = 0, with = { MainStartUIPanel = { noMusic = ref "MusicButton/NoMusic" } } },
    counter_button("Diamonds", "diamonds", -130, { call("StartHolder", "OnAddDiamondsButtonClick") }),
    counter_button("Revives", "revive", 110, { call("Options", "OnBackLifePanelButtonClick") }),
    look.music_button("StartHolder", { right = 20, top = 40 }),
    ui.icon_button "HelpButton" { icon = glyph "help", size = 76, left = 20, top = 40,
      on_click = { play "ui_positive", call("Options", "OnNewHandPanelButtonClick") } },
    ui.group "Logo" { w = 600, h = 300, top = 150,
      ui.row "Pieces" { w = 560, h = 110, top = 0, spacing = 8, align = "center",
        each({ 1, 2, 3, 4, 5, 6 }, function(number)
          return ui.group("P" .. number) { w = 80, h = 92,
            ui.image "Body" { sprite = look.piece, w = 80, h = 92, color = look.number_colors[number] },
            ui.title "Num" { text = tostring(number), size = 40 },
          }
        end),
      },
      ui.title "Title" { text = "Brisko", size = 120, top = 120 },
      ui.label "Slogan" { text = "Swipe, merge, chain — don't run out of room!", size = 28, outline = true, bottom = 0, w = 640 },
    },
    ui.panel "Best" { w = 420, h = 150, y = 90, radius = 40,
      ui.icon "Cup" { sprite = "trophy", size = 90, left = 30 },
      ui.label "Caption" { text = "Best score", size = 28, color = "muted", left = 140, right = 20, top = 22, h = 40 },
      ui.title "Score" { text = "0", size = 56, color = "accent", left = 140, right = 20, bottom = 20, h = 70 },
    },
    ui.row "Props" { w = 520, h = 150, y = -100, spacing = 20, align = "center",
      prop_count("Hammers", "hammer"), prop_count("Bombs", "bomb"), prop_count("Refreshes", "refresh"),
    },
    ui.button "Play" { text = "Play", size = 56, w = 440, h = 130, y = -265, on_click = { play "ui_positive", call("StartHolder", "OnStartButtonClick") } },
    ui.row "Options" { w = 680, h = 110, bottom = 150, spacing = 16, align = "center", with = { "MainUIOptionsPanel" },
      ui.button "ShopButton" { icon = "diamonds", text = "Shop", w = 210, h = 100, color = "accent",
        on_click = { play "ui_positive", call("Options", "OnShoppingPanelButtonClick") } },
      ui.button "CardsButton" { icon = "calendar", text = "Cards", w = 210, h = 100, color = "secondary",
        on_click = { play "ui_positive", call("Options", "OnMonthlyCardPanelButtonClick") } },
      ui.button "WelfareButton" { icon = "gift", text = "Gifts", w = 210, h = 100, color = "danger",
        on_click = { play "ui_positive", call("Options", "OnWelfarePanelButtonClick") } },
    },
    look.shop("MainUIShopPanel", "MainUIShoppingBuyWindowPanel", "MainUIShoppingItem"),
    ui.group "CardsHolder" {
      with = { MainUIMonthlyCardPanel = { monthlyCard = ref "Cards",
        monthlyCardLists = { ref "Cards/Window/Gold", ref "Cards/Window/Silver", ref "Cards/Window/Copper" } } },
      cards,
    },
    ui.group "WelfareHolder" {
      with = { MainUIWelfarePanel = { welfare = ref "Welfare", welfareItem = welfare_item,
        parent = ref "Welfare/Window/List/Viewport/Content", timeText = ref "Welfare/Window/Time",
        ruleText = ref "Welfare/Window/Rules", rechargedText = ref "Welfare/Window/Recharged" } },
      welfare,
    },
    ui.group "ReviveHolder" {
      with = { MainUIBackLifePanel = { backLife = ref "RevivePanel", currentNumberText = ref "RevivePanel/Window/Owned/Count",
        maxNumberText = ref "RevivePanel/Window/Limit/Count" } },
      revive_panel,
    },
    ui.group "NewHandHolder" {
      with = { MainUINewHandPanel = { newHand = ref "NewHand" } },
      look.rules(call("NewHandHolder", "ShowOrHideNewHand", false)),
    },
    look.got("MainUIPropertyWindowPanel", "MainUIGetItem"),
    ui.group "Tips" { with = { "MainUITipsPanel" }, look.tip_line("TextTips", "MainUITextTipsPanel", 66) },
  } },
}
