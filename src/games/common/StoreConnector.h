#pragma once

// How a built-in game sells its goods through the SDK bridge. An answer names no order, so the game remembers what it
// asked for last (RememberedPurchase) and credits that.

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

struct StoreConnector {
    static void RequestPriceList();
    // False when nothing was sent, using up no order id: under an SDK that the game does not serve no answer comes.
    static bool Send(const Purchase& purchase);
    static void Receive(const std::string& answer, const StoreHandlers& handlers);

    // The account that the SDK has signed in, else `known`, else the guest's.
    static std::string AccountOr(const std::string& known);
};

// What a game does with the purchase that it remembers when the SDK answers that the purchase failed.
enum class FailedPurchase {
    Kept,  // A store may report a failure, a time-out say, and then the payment.
    Forgotten,
};

// The purchase of a game that a successful answer credits. Every purchase is sent and remembered in place of the one
// before, answered or not: the player is never kept from buying, and a success credits the purchase sent last. The
// success then forgets it, so that the same answer repeated, or one that nothing was asked for, credits nothing.
template <class T>
class RememberedPurchase {
public:
    explicit RememberedPurchase(FailedPurchase onFailure) : onFailure_(onFailure) {}

    // Remembers `what` and sends its purchase; under an SDK that the game does not serve nothing is sent, and `what`
    // stays remembered all the same.
    bool Send(T what, const Purchase& purchase) {
        remembered_ = std::move(what);
        return StoreConnector::Send(purchase);
    }
    // What the answer credits: on success the purchase remembered, if any, which is then forgotten; on failure none.
    std::optional<T> Answer(bool succeeded) {
        if (succeeded) return std::exchange(remembered_, std::nullopt);
        if (onFailure_ == FailedPurchase::Forgotten) remembered_.reset();
        return std::nullopt;
    }

private:
    FailedPurchase onFailure_;
    std::optional<T> remembered_;
};

}  // namespace helvon
