-- The board scene: score and queue above, the hexagonal board, the prop bar below, and the windows of a game.

local look = use "look"
local play = look.play

local function prop_button(name, icon, method)
  return ui.button(name) { icon = icon, text = "", w = 150, h = 140, radius = 36, color = "card", image = { size = 78, y = 8 },
    label = false, on_click = { play "ui_positive", call("Props", method) },
    ui.badge "Count" { text = "0", right = -6, top = -6 },
  }
end

local function mode_banner(name, icon, text, canceller)
  return ui.group(name) { active = false,
    ui.panel "Banner" { h = 84, left = 30, right = 30, bottom = 190, radius = 32, color = "#120d33f0",
      ui.icon "Icon" { sprite = icon, size = 58, left = 22 },
      ui.label "Text" { text = text, size = 26, color = "white", left = 94, right = 186, h = 76 },
      ui.button "Cancel" { text = "Cancel", w = 160, h = 62, right = 14, color = "danger", with = { canceller } },
    },
  }
end

local cell = template(ui.image "Cell" { sprite = look.cell, w = 80, h = 92, with = { "BackGrid" } })
local piece = template(look.piece_widget("Piece", { raycast = true }))
local float = template(ui.group "ScoreFloat" { w = 120, h = 60, with = { ScoreNumberEffectModel = { scoreNumberText = ref "Text" } },
  ui.title "Text" { text = "+0", size = 34, color = "accent" } })
local praise = template(ui.group "Praise" { w = 460, h = 90, ui.title "Text" { text = "Great!", size = 60, color = "accent" } })

local revive = ui.popup "Revive" { title = "Out of room!", height = 680, active = false,
  on_close = call("ReviveHolder", "CloseBackLifeButtonClick"),
  ui.chip "Best" { icon = "trophy", text = "Best 0", w = 240, top = 100 },
  ui.icon "Heart" { sprite = "revive", size = 100, y = 95 },
  ui.label "Note" { text = "A revive clears the pieces around the frame.", size = 30, w = 520, h = 80, y = 0 },
  ui.label "Times" { text = "", size = 26, color = "accent", w = 520, h = 36, y = -62 },
  ui.chip "Owned" { icon = "revive", text = "0", w = 160, y = -125 },
  ui.button "Use" { text = "Revive", w = 260, x = -140, bottom = 50, on_click = { play "ui_positive", call("ReviveHolder", "OnUseBackLifeButtonClick") } },
  ui.button "GiveUp" { text = "Give up", w = 220, x = 150, bottom = 50, color = "neutral",
    on_click = { play "ui_positive", call("ReviveHolder", "CloseBackLifeButtonClick") } },
}

local settle = ui.popup "Settle" { title = "Game over", height = 700, active = false,
  on_close = call("SettleHolder", "OnReturnButtonClick"),
  ui.image "Rays" { sprite = skin.rays(), color = "accent", size = 380, y = 120 },
  ui.icon "Cup" { sprite = "trophy", size = 140, y = 120 },
  ui.title "Score" { text = "0", color = "accent", size = 84, y = -30 },
  ui.label "Best" { text = "Best 0", size = 32, y = -95 },
  ui.ribbon "NewBest" { text = "New best!", color = "danger", size = 30, w = 280, h = 64, y = -160, active = false },
  ui.button "Home" { text = "Home", w = 230, x = -140, bottom = 50, color = "secondary",
    on_click = { play "ui_positive", call("SettleHolder", "OnReturnButtonClick") } },
  ui.button "Again" { text = "Play again", w = 260, x = 130, bottom = 50,
    on_click = { play "ui_positive", call("SettleHolder", "OnRestartButtonClick") } },
}

local reward_item = template(ui.card "RewardItem" { w = 210, h = 220, radius = 30,
  with = { GameUIRewardItem = { hammerSprite = sprite "hammer", refreshSprite = sprite "refresh", bombSprite = sprite "bomb",
    btnIcon = ref "Icon", nameText = ref "Name", numberText = ref "Count" } },
  ui.icon "Icon" { sprite = "hammer", size = 96, y = 38 },
  ui.label "Name" { text = "", size = 28, y = -34, w = 190, h = 38 },
  ui.label "Count" { text = "", size = 34, color = "accent", y = -76, w = 190, h = 44 },
})

local reward = ui.popup "Reward" { title = "You won!", height = 600, active = false,
  on_close = call("RewardHolder", "OnCloseButtonClick"),
  ui.image "Rays" { sprite = skin.rays(), color = "accent", size = 420, y = 0 },
  ui.label "Note" { text = "Props for your play:", size = 30, top = 110 },
  ui.row "Items" { w = 580, h = 220, y = -10, spacing = 24, align = "center" },
  ui.button "Take" { text = "Great!", w = 300, bottom = 50,
    on_click = { play "ui_positive", call("RewardHolder", "OnCloseButtonClick") } },
}

local new_hand = look.rules(call("NewHandHolder", "OnCancelButtonClick"))

local pause = ui.popup "Pause" { title = "Paused", height = 720, active = false,
  on_close = call("PauseHolder", "OnResumeButtonClick"),
  ui.label "BestCaption" { text = "Best score", size = 30, top = 120 },
  ui.title "Best" { text = "0", color = "accent", size = 64, top = 160 },
  look.music_button("PauseHolder", { size = 90, x = 230, top = 140 }),
  ui.icon_button "HelpButton" { icon = glyph "help", size = 90, x = -230, top = 140,
    on_click = { play "ui_positive", call("PauseHolder", "OnHelpButtonClick") } },
  ui.button "Resume" { text = "Resume", w = 380, y = -20, on_click = { play "ui_positive", call("PauseHolder", "OnResumeButtonClick") } },
  ui.button "Restart" { text = "Restart", w = 380, y = -140, color = "secondary",
    on_click = { play "ui_positive", call("PauseHolder", "OnRestartButtonClick") } },
  ui.button "Home" { text = "Save & home", w = 380, y = -260, color = "accent",
    on_click = { play "ui_positive", call("PauseHolder", "OnReturnMainSceneButtonClick") } },
}

scene "BKGame" {
  look.audio(),
  -- The board keeps below a notch, and the stars fill the strip beside it.
  ui.stage { ui.backdrop "Backdrop" { pattern = "stars" }, ui.group "Game" {
    with = { GameUIManager = { hammerEffect = ref "HammerMode", bombEffect = ref "BombMode" }, ScreenAdaptation = look.below_notch,
      "PropertyManager" },
    ui.icon_button "PauseButton" { icon = glyph "pause", size = 84, left = 24, top = 30,
      with = { "GameUIReturnPanel" },
      on_click = { play "ui_positive", call("PauseButton", "OnReturnMainSceneButtonClick") } },
    ui.button "Diamonds" { icon = "diamonds", text = "0", w = 190, h = 80, right = 24, top = 34, color = "card",
      on_click = { play "ui_positive", call("ShopHolder", "ShowOrHideshopping", true), call("ShopHolder", "OnRechargeButtonClick") },
      ui.badge "Plus" { text = "+", right = -8, top = -8 },
    },
    ui.group "Score" { w = 360, h = 150, top = 20,
      with = { GameUIScorePanel = { currentScoreText = ref "Value", historyScoreText = ref "BestScore/Text" } },
      ui.label "Caption" { text = "Score", size = 28, outline = true, top = 4, h = 36 },
      ui.title "Value" { text = "0", size = 76, top = 36, h = 90 },
    },
    ui.chip "BestScore" { icon = "trophy", text = "0", w = 200, top = 166 },
    ui.panel "Queue" { w = 420, h = 150, top = 236, radius = 44, color = "#120d33b0",
      ui.label "Next" { text = "Next", size = 26, color = "muted", left = 22, top = 12, w = 80, h = 30 },
      look.piece_widget("FiveCornerPrefab1", { x = -40 }), look.piece_widget("FiveCornerPrefab2", { x = 70, scale = 0.8 }),
      look.piece_widget("FiveCornerPrefab3", { x = 155, scale = 0.5 }),
    },
    ui.image "BoardBack" { sprite = look.board, sliced = true, w = 680, h = 600, y = -70 },
    ui.hit "Board" { w = 700, h = 640, y = -70,
      with = { TGameManager = {
        rings = 3, cellPixels = 86, cells = ref "Cells", pieces = ref "Pieces", cellPrefab = cell, fiveCornerPrefab = piece,
        placedFrame = ref "PlacedFrame", currentDragToCreateFiveCorner = ref "currentDragToCreateFiveCorner",
        FiveCornerPrefab1 = ref "FiveCornerPrefab1", FiveCornerPrefab2 = ref "FiveCornerPrefab2",
        FiveCornerPrefab3 = ref "FiveCornerPrefab3", praiseEffect = praise, praises = ref "Praises",
      }, TResourcesManager = look.number_materials(), "TouchHandlerManager", "TouchHandlerGameManager" },
      object "Cells" {},
      look.piece_widget("currentDragToCreateFiveCorner", { alpha = 0.55, active = false }),
      object "Pieces" { with = { TGameEffectManager = { effectTime = 0.9, scoreNumberEffect = float } } },
      ui.image "PlacedFrame" { sprite = look.frame, w = 96, h = 108, raycast = true, with = { "PlacedFrame" } },
    },
    ui.row "Props" { w = 520, h = 150, x = 60, bottom = 40, spacing = 26, align = "center",
      with = { GameUIPropertyPanel = { hammerNumberText = ref "Hammer/Count/Text", bombNumberText = ref "BombProp/Count/Text",
        refreshNumberText = ref "Refresh/Count/Text", diamondsText = ref "Diamonds/Text" } },
      prop_button("Hammer", "hammer", "OnHammerButtonClick"),
      prop_button("BombProp", "bomb", "OnBombButtonClick"),
      prop_button("Refresh", "refresh", "OnRefreshButtonClick"),
    },
    mode_banner("HammerMode", "hammer", "Tap a piece to smash it", "HammerEffectCancelButton"),
    mode_banner("BombMode", "bomb", "Tap a piece to blast it and its neighbours", "BombEffectCancelButton"),
    ui.group "ReviveHolder" {
      with = { GameUIBackLifePanelPanel = { backPanel = revive, backLifePropertyNumber = ref "Revive/Window/Owned/Text",
        useButtonText = ref "Revive/Window/Use/Text", backLifeTimesNumber = ref "Revive/Window/Times",
        historyMostHighScore = ref "Revive/Window/Best/Text" } },
      revive,
    },
    ui.group "RewardHolder" {
      with = { GameUIScoreGivePropertyPanel = { scoreGiveProperty = reward },
        GameUIRewardWindowPanel = { rewardWindow = ref "Reward/Window/Items", Item0 = reward_item,
          parent = ref "Reward/Window/Items" } },
      reward,
    },
    ui.group "SettleHolder" {
      with = { GameUISettleAccountPanel = { settleAccount = settle, nowScoreText = ref "Settle/Window/Score",
        historyMostScoreText = ref "Settle/Window/Best", newRecordMark = ref "Settle/Window/NewBest" } },
      settle,
    },
    ui.group "PauseHolder" {
      with = { GameUIPausePanel = { pause = pause, historyMostScoreNumberText = ref "Pause/Window/Best",
        noMusic = ref "Pause/Window/MusicButton/NoMusic" } },
      pause,
    },
    ui.group "NewHandHolder" { with = { GameUINewHandPanel = { newHand = new_hand } }, new_hand },
    look.shop("GameUIShopPanel", "GameUIShoppingBuyWindowPanel", "GameUIShoppingItem"),
    look.got("GameUIPropertyWindowPanel", "GameUIGetItem"),
    ui.group "Tips" { with = { "GameUITipsPanel" },
      ui.group "PropertyTips" { h = 0, top = 196,
        with = { GameUIPropertyTipsPanel = { propertyNumberText = ref "Box/Number", box = ref "Box" } },
        ui.panel "Box" { w = 470, h = 76, radius = 38, color = "#120d33e6", active = false, raycast = false,
          ui.icon "Spark" { sprite = "spark", size = 48, left = 22 },
          ui.title "Number" { text = "10", size = 42, color = "accent", left = 78, w = 70, h = 60 },
          ui.label "Caption" { text = "props left in this game", size = 28, color = "white", align = "left", left = 152, right = 16, h = 50 },
        },
      },
      ui.group "GameOverTips" { with = { GameUIGameOverTipsPanel = { tip = ref "GameOverTip" } },
        ui.panel "GameOverTip" { w = 520, h = 140, y = -70, radius = 50, color = "danger", active = false,
          ui.title "Text" { text = "No room left!", size = 50 },
        },
      },
      look.tip_line("RewardTips", "GameUIRewardPropertyTipsPanel", 66),
    },
    ui.group "Tips2" { with = { "GameUITips2Panel" }, look.tip_line("TextTips", "GameUITextTips2Panel", 66) },
    -- A chain's praise above the window of props won that it opened, between the window's title and the score.
    ui.group "Praises" { w = 700, h = 120, y = 400 },
  } },
}
