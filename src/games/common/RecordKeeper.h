#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "games/common/RecordSaver.h"
#include "games/common/SaveFile.h"

namespace helvon {

// What the record keepers of the games share: the one instance of the running scene, the record of the signed-in
// account and its file below the game's folder, which every save replaces whole. `Self` gives, as public members:
//
//     static constexpr const char* PLAYER_DATA_SAVE_DIR;   // the game's folder
//     static std::string& AccountOf(Record&);
//     static void StartOverIfEnded(Record&);               // a loaded record whose game has ended begins a new one
//     void NewPlayer(const std::string& account);         // makes, keeps and saves the record of a new account,
//                                                          // from StartRecord()
//     void KeepGameBefore(Record& written, const Record& before) const;   // puts back into `written` what a move
//                                                          // changes of the running game, as `before` holds it
//
// A move of a game changes its record over many frames. From BeginMove to EndMove every save writes the running game
// as it was before the move, beside the rest of the record as it stands, so that neither a close nor a grant in the
// middle of the move writes half of it.
template <class Self, class Record>
class RecordKeeperOf : public Component {
public:
    static Ref<Self> Instance() { return s_instance; }
    // Saves the record of the running game, if there is one.
    static void SaveCurrent() {
        if (s_instance) s_instance->SavePlayer();
    }

    // That field of the running game's record; none while no scene keeps one.
    template <class Field>
    static std::optional<Field> CurrentField(Field Record::* field) {
        if (!s_instance) return std::nullopt;
        return s_instance->currentPlayer.*field;
    }

    static std::string GetPlayerDataSaveDir(const std::string& account) {
        return SaveFile(Self::PLAYER_DATA_SAVE_DIR).Folder(account);
    }
    static std::string GetPlayerDataSavePath(const std::string& account) {
        return SaveFile(Self::PLAYER_DATA_SAVE_DIR).Path(account);
    }

    // The saved record of the account, else a new one; keys that the file lacks take a fresh record's values.
    Record& LoadPlayer(const std::string& account) {
        beforeMove_.reset();  // A move of the record that this one replaces holds nothing of it.
        if (std::optional<Record> saved = file_.Load(account, Record{})) {
            currentPlayer = std::move(*saved);
            // A file that names no account or another one, as a hand may have left it, is still this account's:
            // otherwise every save of it would go nowhere, or into the other account's file.
            Self::AccountOf(currentPlayer) = account;
            Self::StartOverIfEnded(currentPlayer);
        } else {
            static_cast<Self*>(this)->NewPlayer(account);
        }
        return currentPlayer;
    }

    void SavePlayer() const { saver_.Save(); }
    RecordSaver& Saver() { return saver_; }
    // Keeps saves back until the change ends, then saves once.
    RecordSaver::WholeChange WholeChange() { return RecordSaver::WholeChange(saver_); }

    // A move that has begun already keeps its start.
    void BeginMove() {
        if (!beforeMove_) beforeMove_ = currentPlayer;
    }
    // Ends the move and saves the record with it.
    void EndMove() {
        beforeMove_.reset();
        SavePlayer();
    }
    bool MoveRuns() const { return beforeMove_.has_value(); }
    // Makes a change that stands on its own beside a move under way, as a prop that acts at once while another waits
    // for its tap: the move's start takes it too, so that a save before the move ends keeps it.
    template <class Change>
    void ChangeBesideMove(const Change& change) {
        change(currentPlayer);
        if (beforeMove_) change(*beforeMove_);
    }

    Record currentPlayer;
    // Raised as the keeper's object goes, while its record can still be saved.
    Event<> destroying;

protected:
    // An override calls this one first.
    void OnCreate() override {
        s_instance = static_cast<Self*>(this);
        startRecord_ = currentPlayer;
    }
    // An override calls this one.
    void OnDestroy() override { destroying.Raise(); }

    // The record as the scene gives it, which a new account starts from: never the record of an account signed in
    // before, whose goods it would take over.
    const Record& StartRecord() const { return startRecord_; }

private:
    friend Self;
    RecordKeeperOf() = default;

    void Write() {
        if (!beforeMove_) return file_.Save(Self::AccountOf(currentPlayer), currentPlayer);
        Record written = currentPlayer;
        static_cast<const Self*>(this)->KeepGameBefore(written, *beforeMove_);
        file_.Save(Self::AccountOf(currentPlayer), written);
    }

    static inline Ref<Self> s_instance;
    Record startRecord_;
    std::optional<Record> beforeMove_;
    SaveFile file_{Self::PLAYER_DATA_SAVE_DIR};
    RecordSaver saver_{[this] { Write(); }};
};

}  // namespace helvon
