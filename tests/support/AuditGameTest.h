#pragma once

#include "games/audit/session/AuditSession.h"
#include "support/HomeTest.h"

namespace helvon::DrovicGame {

// Small lists that show each rule plainly: two chapters of tower rows, three pets, two works, six recharge rows.
AuditTables SmallTables();

// A session on an empty home folder, with the feedback that the screens would get written down.
class AuditGameTest : public HomeTest {
protected:
    AuditGameTest();

    // A new session on the same home folder, as after a restart.
    void Restart();
    MyPlayer& Player() { return session->Player(); }
    PlayerStore& Store() { return session->Store(); }
    MyPlayer SavedRecord() const;
    void NewRole();

    AuditTables tables = SmallTables();
    std::unique_ptr<AuditSession> session;
    std::vector<std::string> shown;  // "create", "hub", "notEnough", "tip 10235", "items 2", "cards"
};

}  // namespace helvon::DrovicGame
