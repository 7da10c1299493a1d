-- The shop with its quantity pop-up, the month cards, the recharge bags, the free potion and the reward pop-up.

-- A row of a list. The three diamond packs stand taller than the props, so that they fill their tab as the props do.
local function row_template(tall)
  local h, well, icon, top = tall and 208 or 120, tall and 104 or 96, tall and 80 or 72, tall and 50 or 14
  return ui.card "ShopItem" { h = h, w = 560,
    ui.group "Content" { fill = true,
      ui.image "ShopIcon" { sprite = skin.circle(), color = "well", size = well, left = 16,
        ui.icon "icon" { sprite = "💎", size = icon },
      },
      ui.label "ShopName" { text = "", size = 30, align = "left", left = 128, w = 240, top = top },
      ui.label "ShopNum" { text = "x1", size = 28, color = "muted", align = "left", left = 128, w = 200, bottom = top },
      ui.button "BuyButton" { w = 170, h = 76, right = 16, color = "primary", label = false,
        ui.icon "Icon" { sprite = "💎", size = 44, left = 14 },
      },
      ui.label "ShopPrice" { text = "0", size = 30, w = 110, right = 24, color = "white", outline = true },
    },
  }
end

local function list(name, active, tall)
  return ui.scroll(name) { active = active, left = 20, right = 20, top = 150, bottom = 30, spacing = 12, padding = 10, stretch = true,
    row_template(tall),
  }
end

local buy_number = ui.group "buyNumPanel" { active = false,
  ui.dimmer "Background" { ui.close "CloseBtn" { right = false, top = false, x = 270, y = 250 } },
  ui.panel "Content" { w = 560, h = 480, radius = 44, frame = "frame",
    ui.ribbon "Title" { text = 10620, w = 380, top = -40 },
    ui.icon "LiquidIcon" { sprite = "🔨", size = 110, top = 60, x = -160 },
    ui.group "TextArea" { w = 300, h = 140, x = 80, top = 60,
      ui.label "name" { text = "", size = 32, top = 0, h = 44 },
      ui.title "Count" { text = "1", size = 56, y = -6 },
      ui.chip "PriceChip" { icon = "💎", text = "", w = 180, bottom = -30 },
      ui.label "Price" { text = "0", size = 30, w = 100, x = 30, bottom = -26, color = "ink" },
    },
    ui.button "ReduceTenBtn" { text = "-10", w = 110, h = 72, x = -180, y = -70, color = "neutral" },
    ui.button "ReduceBtn" { text = "-1", w = 110, h = 72, x = -60, y = -70, color = "secondary" },
    ui.button "AddBtn" { text = "+1", w = 110, h = 72, x = 60, y = -70, color = "secondary" },
    ui.button "AddTenBtn" { text = "+10", w = 110, h = 72, x = 180, y = -70, color = "neutral" },
    ui.button "cancelBtn" { text = 10621, w = 220, x = -120, bottom = 36, color = "neutral" },
    ui.button "okBtn" { text = 10619, w = 220, x = 120, bottom = 36, color = "primary" },
  },
}

local shop = ui.group "ShopPanel" { active = false,
  with = { ShopPanel = { dimondsSprites = { emoji "💎", emoji "👜", emoji "💰" } } },
  ui.dimmer "Dimmer" {},
  ui.panel "Container" { w = 640, h = 860, radius = 48, frame = "frame",
    ui.group "Content" { fill = true,
      ui.ribbon "Title" { text = 10602, w = 400, top = -44 },
      ui.close "CloseBtn" {},
      ui.tabs "ToggleGroup" { top = 60, h = 80,
        ui.tab "RechargeOff" { text = 10618, icon = "💎", on = true, w = 260 },
        ui.tab "PropOff" { text = 10617, icon = "🔨", w = 260 },
      },
      list("PropScrollView", false),
      list("RechargeScrollView", true, true),
    },
  },
  buy_number,
}

local function reward_row(bottom) return ui.row "rewards" { h = 120, w = 400, left = 14, bottom = bottom, spacing = 8, align = "left" } end

local function card_row(index, tint, medal)
  return ui.card("Card" .. index) { w = 580, h = 230, color = tint,
    ui.icon "Medal" { sprite = medal, size = 80, left = 14, top = 14 },
    ui.group "cardType" { w = 300, h = 90, left = 104, top = 12,
      ui.label "typeText" { text = "", size = 32, align = "left", fill = true, bottom = 40 },
      ui.label "haveDayText" { text = "", size = 24, color = "danger", align = "left", fill = true, top = 48 },
    },
    ui.group "value" { w = 200, h = 40, right = 16, top = 16, ui.label "valueText" { text = "", size = 22, color = "muted", fill = true } },
    reward_row(6),
    ui.button "buyBtn" { text = "$0", w = 150, h = 76, right = 16, bottom = 24, color = "primary", label = { name = "Text" } },
    ui.button "getBtn" { text = 10625, w = 150, h = 76, right = 16, bottom = 24, color = "secondary", active = false },
    ui.label "getAlready" { text = 10626, size = 28, color = "muted", w = 150, right = 16, bottom = 40, active = false },
  }
end

local cards = ui.group "MonthlyCardPanel" { active = false,
  with = { "MonthlyCardPanel" },
  ui.group "Container" { fill = true,
    ui.dimmer "Dimmer" {},
    ui.panel "Content" { w = 640, h = 860, radius = 48, frame = "frame",
      ui.ribbon "Title" { text = 10624, w = 400, top = -44 },
      ui.column "MonthlyCards" { top = 80, bottom = 30, w = 600, spacing = 14,
        card_row(1, "#f6e1cf", "🥉"), card_row(2, "#e8edf5", "🥈"), card_row(3, "#fff2c2", "🥇"),
      },
    },
    ui.group "Background" { w = 640, h = 860, ui.close "CloseBtn" {} },
  },
}

local function bag_row(index)
  return ui.card("Bag" .. index) { w = 580, h = 220,
    ui.label "info" { text = "", size = 28, align = "left", left = 20, right = 20, top = 12, h = 44 },
    reward_row(14),
    ui.button "CostBtn" { text = "$0", w = 150, h = 76, right = 16, bottom = 30, color = "primary", label = { name = "Text" } },
    ui.button "getBtn" { text = 10625, w = 150, h = 76, right = 16, bottom = 30, color = "secondary", active = false },
    ui.label "getAlready" { text = 10626, size = 28, color = "muted", w = 150, right = 16, bottom = 46, active = false },
  }
end

local bags = ui.group "ActivityPanel" { active = false,
  with = { "ActivityPanel" },
  ui.dimmer "Dimmer" {},
  ui.panel "Container" { w = 640, h = 900, radius = 48, frame = "frame",
    ui.group "Content" { fill = true,
      ui.ribbon "Title" { text = 10627, w = 420, top = -44 },
      ui.close "CloseBtn" {},
      ui.column "rewards" { top = 80, bottom = 30, w = 600, spacing = 14, bag_row(1), bag_row(2), bag_row(3) },
    },
  },
}

local potion = ui.popup "ResurgencePanel" { title = 10628, height = 620, active = false,
  with = { ResurgencePanel = { _selfReviveText = ref "Owned", _limitReviveText = ref "Limit", _rewardBtn = ref "ClaimBtn",
    _rewardDoneGo = ref "Done", _closeBtn = ref "Close" } },
  ui.image "Rays" { sprite = skin.rays(), color = "secondary", size = 300, y = 120 },
  ui.icon "Potion" { sprite = "🧪", size = 150, y = 120 },
  ui.label "Note" { text = 10629, size = 30, y = 0 },
  ui.label "Owned" { text = "", size = 30, y = -50 },
  ui.label "Limit" { text = "", size = 24, color = "muted", y = -94 },
  ui.button "ClaimBtn" { text = 10625, w = 300, bottom = 50, color = "primary" },
  ui.label "Done" { text = 10626, size = 36, color = "muted", bottom = 70, active = false },
}

local congratulations = ui.group "CongratulationsPanel" { active = false,
  with = { CongratulationsPanel = { mParent = ref "Icons" } },
  ui.dimmer "Dimmer" {},
  ui.panel "Container" { w = 600, h = 520, radius = 48, frame = "frame",
    ui.image "Rays" { sprite = skin.rays(), color = "accent", size = 420, y = 40 },
    ui.ribbon "Title" { text = 10622, w = 440, top = -44 },
    ui.row "Icons" { w = 540, h = 160, y = 30, spacing = 12, align = "center" },
    ui.button "GetBtn" { text = 10623, w = 300, bottom = 44, color = "primary" },
  },
}

local daoju = ui.card "daojuPrefab" { w = 110, h = 120, active = false, color = "well",
  ui.icon "Icon" { sprite = "💎", size = 74, y = 12 },
  ui.label "count" { text = "x1", size = 26, bottom = 4, h = 30 },
  ui.label "name" { text = "", size = 20, top = -22, h = 24 },
}

return { shop = shop, cards = cards, bags = bags, potion = potion, congratulations = congratulations, daoju = daoju }
