#include "engine/core/Strings.h"
#include "engine/net/Socket.h"
#include "engine/scene/Transform.h"
#include "presentation/navigation/NavBehaviour.h"
#include "support/AppTest.h"
#include "support/ContentSet.h"
#include "tools/serve/BackEnd.h"

namespace helvon {
namespace {

constexpr const char* kNote = "TownPanel/Note/Text";
constexpr const char* kVisitor = "Visitor(Clone)(Clone)";

// Another player in the sample's game room, on a socket of its own: what it sends the server passes on to the room.
class Guest {
public:
    explicit Guest(int port) : socket_(Socket::Connect("127.0.0.1", port, {.seconds = 10})) { Say("Join", "Ann"); }

    void Move(const std::string& command) { Say("Move", "424242 " + command); }

    // The next movement command that the room hears from the other game.
    std::string HeardMove() {
        for (;;) {
            const std::string body = Frame();
            if (!Contains(body, "Network.OnMoved")) continue;
            // The mover's name and its command are strings with a 4-byte count.
            std::string_view rest = std::string_view(body).substr(4 + std::string_view("Network.OnMoved").size());
            for (int i = 0; i < 2; ++i) {
                const size_t count = Count(rest);
                if (i == 1) return std::string(rest.substr(4, count));
                rest.remove_prefix(4 + count);
            }
        }
    }

private:
    static std::string Counted(std::string_view text) {
        return std::string{static_cast<char>(text.size()), static_cast<char>(text.size() >> 8)} + std::string(text);
    }
    static size_t Count(std::string_view bytes) {
        size_t count = 0;
        for (int i = 3; i >= 0; --i) count = count << 8 | static_cast<uint8_t>(bytes[i]);
        return count;
    }
    void Say(std::string_view request, std::string_view text) const {
        socket_.Send(Counted(Counted(request) + Counted(text)), {.seconds = 10});
    }
    std::string Take(size_t count) {
        char block[4096];
        while (received_.size() < count) {
            const size_t got = socket_.Receive(block, sizeof block, {.seconds = 10});
            if (got == 0) throw Error("the game server closed the link");
            received_.append(block, got);
        }
        std::string taken = received_.substr(0, count);
        received_.erase(0, count);
        return taken;
    }
    std::string Frame() {
        const std::string length = Take(2);
        return Take(static_cast<uint8_t>(length[0]) | static_cast<uint8_t>(length[1]) << 8);
    }

    Socket socket_;
    std::string received_;
};

class SampleTownVisitor : public AppTest {
protected:
    // The link runs on the real clock, and frames of the stepped one go by fast: the patience is long.
    static bool NoteSays(std::string_view words) {
        return Player::WaitUntil([&] { return Player::IsVisible(kNote) && Contains(Player::TextOf(kNote), words); },
                                 600);
    }
    static Vector3 WhereIs(const char* path) { return Player::Find(path).GetTransform().Position(); }
};

TEST_F(SampleTownVisitor, AnotherPlayersMovesWalkAVisitorAndOurOwnGoToTheRoom) {
    ChooseLanguageIn(home.Path());
    Launch();
    ASSERT_TRUE(Player::WaitUntil(
        [] {
            return Player::IsVisible("HomePanel/Card/Line") &&
                   Contains(Player::TextOf("HomePanel/Card/Line"), "Well met");
        },
        60));
    Guest ann(app->GetBackEnd()->GamePort());
    Player::Tap("HomePanel/Town");
    ASSERT_TRUE(Player::WaitUntil([] { return static_cast<bool>(Player::TryFind("Walker(Clone)(Clone)")); }, 10));

    // Ann walks past the traveller, and stops there facing him.
    ann.Move("2 -1.0 0.0 -13.0 -7.0 0.0 -13.0 0.0 90.0 0.0");
    ASSERT_TRUE(NoteSays("Ann is in town"));
    ASSERT_TRUE(Player::WaitUntil([] { return static_cast<bool>(Player::TryFind(kVisitor)); }, 10));
    EXPECT_GT(WhereIs(kVisitor).x, -2) << "she sets out from where her game says";
    ASSERT_TRUE(Player::WaitUntil([] { return WhereIs(kVisitor).x < -6.4F; }, 10)) << WhereIs(kVisitor).x;
    ann.Move("1 -7.0 0.0 -13.0 0.0 0.0 0.0 0.0 270.0 0.0");
    ASSERT_TRUE(Player::WaitUntil(
        [] { return std::abs(Player::Find(kVisitor).GetTransform().EulerAngles().y - 270) < 1; }, 600));

    // A tap on her says hello.
    Player::Tap(Player::PointOf(Player::Find(kVisitor).GetTransform().Find("Body/Head")->GetObject()));
    EXPECT_TRUE(NoteSays("Ann nods to you"));

    // Our own walk goes to the room, and its echo brings no visitor of our own.
    Player::Tap(Vector2{360, 420});
    const std::string heard = ann.HeardMove();
    EXPECT_THAT(Split(heard, ' '), testing::SizeIs(11)) << heard;
    EXPECT_EQ(Split(heard, ' ').at(1), "2") << heard;
    Player::Wait(1);
    int visitors = 0;
    for (const Ref<NavBehaviour>& walker : SceneObject::FindAllOfType<NavBehaviour>())
        if (walker->GetObject().Name() == kVisitor) ++visitors;
    EXPECT_EQ(visitors, 1);

    Player::Tap("TownPanel/Back");
    ASSERT_TRUE(Player::WaitUntil([] { return Player::IsVisible("HomePanel/Town"); }, 10));
    EXPECT_FALSE(Player::TryFind(kVisitor)) << "the visitor leaves with the town";
}

}  // namespace
}  // namespace helvon
