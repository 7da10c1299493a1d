#pragma once

// How a built-in game sells its goods through the SDK bridge. An answer names no order, so the game remembers what it
// last asked for and credits that.

#include <functional>
#include <optional>
#include <string>

namespace helvon {

struct Purchase {
    // Only a game that gives this sells under the Sarvo SDK.
    struct Buyer {
        std::string name;
        int level = 0;
    };

    std::string account;
    int number = 0;  // Ends the order id.
    std::string productCode;
    std::optional<Buyer> buyer;
};

struct StoreHandlers {
    std::function<void(bool succeeded)> onPurchase;
    // For a sign-in that succeeds when none had before.
    std::function<void(const std::string& account)> onLogin;
};

struct StoreConnector {
    static void RequestPriceList();
    // Sends nothing, and uses up no order id, under an SDK that the game does not serve.
    static void Send(const Purchase& purchase);
    static void Receive(const std::string& answer, const StoreHandlers& handlers);

    // The account that the SDK has signed in, else `known`, else the guest's.
    static std::string AccountOr(const std::string& known);
};

}  // namespace helvon
