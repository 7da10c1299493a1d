#pragma once

// How a built-in game sells its goods through the SDK bridge. An answer names no order, so the game remembers what it
// asked for (AwaitedPurchase) and credits that.

#include <functional>
#include <optional>
#include <string>
#include <utility>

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

// The one purchase of a game that awaits the SDK's answer. Since an answer names no order, a second purchase sent
// before the first is answered could be credited for the first, so it is refused; and the answer settles the
// purchase, so that the same answer repeated credits nothing more.
template <class T>
class AwaitedPurchase {
public:
    // False, remembering nothing, while another purchase awaits its answer.
    bool Begin(T what) {
        if (awaited_) return false;
        awaited_ = std::move(what);
        return true;
    }
    // What an answer settles, now forgotten; none when nothing awaits.
    std::optional<T> Settle() { return std::exchange(awaited_, std::nullopt); }

private:
    std::optional<T> awaited_;
};

struct StoreConnector {
    static void RequestPriceList();
    // False when nothing was sent, using up no order id: under an SDK that the game does not serve no answer comes.
    static bool Send(const Purchase& purchase);
    static void Receive(const std::string& answer, const StoreHandlers& handlers);

    // The account that the SDK has signed in, else `known`, else the guest's.
    static std::string AccountOr(const std::string& known);
};

}  // namespace helvon
