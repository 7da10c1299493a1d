#pragma once

#include "engine/core/Event.h"
#include "games/common/Amounts.h"

namespace helvon {

// Adds and takes the counted resources of a game's player record. Each change raises the event with its kind, then
// saves the record; a payment that the stock cannot meet is refused and changes nothing. Counts stop at the ends of
// their type. The game's `Self` gives, as static functions:
//
//     int* FieldOf(Record&, Kind);     // the counter of a kind, or none for a kind without one
//     void Refuse(Kind);               // tells the player that too few are held
//     void Save();                     // saves the running record
template <class Self, class Record, class Kind>
class StockBook {
public:
    // A kind without a counter changes nothing, but raises the event and saves.
    void AddResource(Record& player, Kind kind, int count) {
        if (int* counter = Self::FieldOf(player, kind)) *counter = BoundedSum(*counter, count);
        Changed(kind);
    }
    // Refuses when the player holds less than `count`.
    bool SubResource(Record& player, Kind kind, int count) {
        int* counter = Self::FieldOf(player, kind);
        if (counter && *counter < count) {
            Self::Refuse(kind);
            return false;
        }
        if (counter) *counter = BoundedSum(*counter, -count);
        Changed(kind);
        return true;
    }

    Event<Kind> ResourceChangeEvent;

private:
    friend Self;
    StockBook() = default;

    void Changed(Kind kind) {
        ResourceChangeEvent.Raise(kind);
        Self::Save();
    }
};

}  // namespace helvon
