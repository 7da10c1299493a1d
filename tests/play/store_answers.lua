-- The store's purchase answers sent by hand, as the SDK sends them, for runs whose SDK never answers by itself.

local store = {}

-- Through the shell's entry for the SDK's answers, which hands the running game those that it does not take itself.
function store.answer(result)
  find("Main"):GetComponent("SDKManager"):ReceiveMsgFromSDK(
    ('{"enSDKType":"enSDKType_Pelko","enSDKOperateType":"6","enSDKOperateResult":"%d"}'):format(result))
  wait(0.3)
end

-- The order counter that every purchase sent moves on.
function store.orders() return tonumber(Util.LoadStrInLocal("orderid", "0")) end

-- Taps the two buy buttons in turn before any answer, and checks that each sent its purchase.
function store.tap_both(first, second)
  local before = store.orders()
  tap(first)
  wait(0.3)
  tap(second)
  wait(0.3)
  assert(store.orders() == before + 2, "orders " .. before .. " then " .. store.orders())
end

return store
