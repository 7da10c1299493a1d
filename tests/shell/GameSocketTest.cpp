/*
 * Exercises the Lua network manager over a loopback TCP connection, checking both the bytes on the
 * wire and the order in which Lua handlers hear of events. The fixture listens on a local port and
 * installs handlers that append codes and texts to the list heard. A test connects from Lua and
 * then plays the server through the accepted socket: its frames end up in heard, and what Lua
 * sends comes back through Receive. Handlers run while frames are stepped, so results are awaited
 * before they are compared.
 */
#include "engine/core/LittleEndian.h"
#include "engine/net/Socket.h"
#include "support/LuaManagerTest.h"

namespace helvon {
namespace {

using namespace std::string_literals;

const Patience kPatience{.seconds = 30};

std::string Counted(std::string_view bytes, size_t width) {
    std::string counted;
    AppendLittleEndian(counted, bytes.size(), width);
    return counted.append(bytes);
}

std::string Frame(std::string_view handler, std::string_view text) {
    // Both texts carry 4-byte counts, and a 2-byte count covers the whole body. Chat.Say with
    // "one" makes a body of 4 + 8 + 4 + 3 = 19 bytes and a frame of 21.
    return Counted(Counted(handler, 4) + Counted(text, 4), 2);
}

std::string Receive(const Socket& peer, size_t count) {
    std::string bytes(count, '\0');
    // A single receive may return fewer bytes than asked for, hence the loop. A return of 0 ends
    // it early and leaves the rest of the string as zeros.
    for (size_t done = 0, more = 1; done < count && more > 0; done += more) {
        more = peer.Receive(&bytes[done], count - done, kPatience);
    }
    return bytes;
}

class GameSocket : public LuaManagerTest {
protected:
    GameSocket() {
        manager->State().SetGlobal("port", listener.LocalPort());
        EXPECT_TRUE(Runs(R"lua(
            AppConst.SocketAddress, AppConst.SocketPort = "127.0.0.1", port
            net, heard = LuaHelper.GetNetManager(), {}
            Network = { OnSocket = function(code) heard[#heard + 1] = code end }
            Chat = { Say = function(buffer) heard[#heard + 1] = buffer:ReadString() end }
            function send(text)
                local buffer = ByteBuffer.New()
                buffer:WriteString(text)
                net:SendMessage(buffer)
            end
        )lua"));
    }

    Socket Connect() {
        EXPECT_TRUE(Runs("assert(net:IsDisconnect()) net:SendConnect()"));
        EXPECT_TRUE(Comes("heard[#heard] == Protocal.Connect and not net:IsDisconnect()"));
        // The system completes a TCP connection to a listening socket before anyone accepts it, so
        // Lua can hear Connect first.
        return listener.Accept(kPatience);
    }

    // Initialised before the constructor body, which passes its port to Lua.
    Socket listener = Socket::Listen(0);
};

TEST_F(GameSocket, BuffersKeepTheEncodingsOfTheServer) {
    // Integers are little-endian but floats big-endian, and WriteString puts a 2-byte count where
    // ReadString expects 4 bytes. The long is 2^53 + 1, which a double cannot hold. The refused
    // WriteBytes must leave nothing behind, or the comparison of the bytes would fail.
    EXPECT_TRUE(Runs(R"lua(
        local out = ByteBuffer.New()
        out:WriteByte(255) out:WriteShort(65534) out:WriteInt(-2) out:WriteLong(9007199254740993LL)
        out:WriteFloat(1) out:WriteDouble(-2) out:WriteString "é"
        fails("65536 bytes", out.WriteBytes, out, ("x"):rep(65536))
        local numbers = unhex "FF FEFF FEFFFFFF 0100000000002000 3F800000 C000000000000000"
        same(out:ToBytes(), numbers .. unhex "0200 C3A9")

        local b = ByteBuffer.New(numbers .. unhex "02000000 C3A9")
        same({ b:ReadByte(), b:ReadShort(), b:ReadInt(), b:ReadLong(), b:ReadFloat(), b:ReadDouble(), b:ReadString() },
             { 255, 65534, -2, 9007199254740993LL, 1, -2, "é" })
        fails("past the end", b.ReadByte, b)
        fails("for reading", b.WriteByte, b, 1)
        fails("the count is -1", b.ReadBytes, ByteBuffer.New(unhex "FFFFFFFF"))
        fails("the count is 2147483647", b.ReadBuffer, ByteBuffer.New(unhex "FFFFFF7F 00"))
        b:Close()
        fails("closed", b.ReadInt, b)
    )lua"));
}

TEST_F(GameSocket, CutsFramesHoweverTheyArrive) {
    const Socket peer = Connect();
    const std::string split = Frame("Chat.Say", "split");
    // Login has no dot to split it into table and function, so it is logged and skipped without
    // disturbing the frames around it. The last byte begins a frame that the next Send completes.
    peer.Send(Frame("Chat.Say", "one") + Frame("Login", "") + Frame("Chat.Say", "two") + split[0], kPatience);
    ASSERT_TRUE(Comes("#heard == 3"));
    // The two counts and the eight letters of Chat.Say take 16 bytes, so this text fills the body
    // to 65535, the most a 2-byte length can state.
    peer.Send(split.substr(1) + Frame("Chat.Say", std::string(65535 - 16, 'x')), kPatience);
    ASSERT_TRUE(Comes("#heard == 5"));
    EXPECT_TRUE(Runs("same(heard, { 101, 'one', 'two', 'split', ('x'):rep(65519) })"));
    EXPECT_EQ(log.Take(LogType::Error, "网络消息函数参数不等于2 msg = Login"), 1);
}

TEST_F(GameSocket, SendsWholeFramesOrNothing) {
    EXPECT_TRUE(Runs("send 'early'"));
    const Socket peer = Connect();
    // A text of 65534 bytes with its 2-byte count needs 65536, one more than a frame can hold,
    // while 65533 just fits.
    EXPECT_TRUE(
        Runs("fails('65536 bytes', send, ('y'):rep(65534)) send(('x'):rep(65533)) net:SendMessage(nil) send ''"));
    // The s suffix keeps the zero bytes, at which a plain literal would end. The first frame
    // states 7 bytes: a 2-byte count and the five letters sent before there was a connection.
    const std::string expected = "\7\0\5\0early\xFF\xFF\xFD\xFF"s + std::string(65533, 'x') + "\2\0\0\0"s;
    EXPECT_TRUE(Receive(peer, expected.size()) == expected);
}

TEST_F(GameSocket, ReconnectsFromItsHandlersWithACleanStream) {
    Socket peer = Connect();
    EXPECT_TRUE(Runs(R"lua(
        function Network.OnSocket(code)
            heard[#heard + 1] = code
            if code == Protocal.Disconnect or code == Protocal.Exception then net:SendConnect() end
        end
        function Chat.Leave() net:CloseConnect() net:AddEvent(200, nil) end
    )lua"));
    // Nine bytes end inside the handler's name: 2 for the frame, 4 for the count, 3 letters. If
    // they outlived the connection, "again" would be cut wrongly later.
    peer.Send(Frame("Chat.Say", "cut off").substr(0, 9), kPatience);
    peer = {};
    ASSERT_TRUE(Comes("#heard == 3"));

    // Closing with unread bytes resets the link.
    peer = listener.Accept(kPatience);
    EXPECT_TRUE(Runs("send 'unread'"));
    Receive(peer, 1);
    peer = {};
    ASSERT_TRUE(Comes("#heard == 5"));

    peer = listener.Accept(kPatience);
    peer.Send(Frame("Chat.Say", "again") + Frame("Chat.Leave", ""), kPatience);
    ASSERT_TRUE(Comes("net:IsDisconnect()"));
    // No code for a lost connection follows 'again', because Chat.Leave closed the link itself;
    // such a code would have made the handler reconnect.
    EXPECT_TRUE(Runs("same(heard, { 101, 103, 101, 102, 101, 'again', 200 })"));
    char byte = 0;
    EXPECT_EQ(peer.Receive(&byte, 1, kPatience), 0);
    EXPECT_EQ(log.Take(LogType::Error, "Distype:>Disconnect"), 1);
    EXPECT_EQ(log.Take(LogType::Error, "Distype:>Exception"), 1);
}

TEST_F(GameSocket, ReportsARefusedConnection) {
    listener = {};
    EXPECT_TRUE(Runs("net:SendConnect()"));
    EXPECT_TRUE(Comes("heard[1] == Protocal.Disconnect and net:IsDisconnect()"));
}

TEST_F(GameSocket, KeepsTheEventsBehindAFailingHandlerForTheNextFrame) {
    EXPECT_TRUE(Runs(R"lua(
        function Chat.Text(text) heard[#heard + 1] = assert(text ~= "bad" and text, "a bad text") end
        for _, text in ipairs { "Chat.Text", "Text@x", "Chat.Text@bad", "Chat.Text@good@rest" } do
            NetworkManager.AddEvent(Protocal.JsonMessage, ByteBuffer.New(string.char(#text, 0, 0, 0) .. text))
        end
    )lua"));
    // This frame logs the two malformed messages and stops at the handler that throws. The event
    // behind it waits for the next Step, and the failed one is not tried again.
    Step();
    EXPECT_TRUE(Runs("same(heard, {})"));
    Step();
    EXPECT_TRUE(Runs("same(heard, { 'good' })"));
    EXPECT_EQ(log.Take(LogType::Exception, "a bad text"), 1);
    EXPECT_THAT(log.Messages(LogType::Error),
                testing::ElementsAre("网络消息参数个数错误 msg = Chat.Text", "网络消息函数参数不等于2 msg = Text@x"));
}

}  // namespace
}  // namespace helvon
