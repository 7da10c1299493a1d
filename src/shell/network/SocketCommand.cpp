/*
 * Turns an event into one Lua call. For a ProtobuffMessage the handler's name is read from the
 * buffer and the handler then gets that same buffer; for a JsonMessage both the name and the
 * argument come out of the text.
 */
#include "shell/network/SocketCommand.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Boxing.h"
#include "shell/network/ByteBuffer.h"
#include "shell/network/Protocal.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

void CallHandler(std::string_view name, const Value& argument, std::string_view wholeText) {
    const std::vector<std::string> pieces = Split(name, '.');
    // "Bag.Add" calls Add of Bag; "Bag" or "Game.Bag.Add" is logged and dropped. The whole text
    // serves the log alone.
    if (pieces.size() != 2) return Log::Error("网络消息函数参数不等于2 msg = {}", wholeText);
    Util::CallMethod(pieces[0], pieces[1], {argument});
}

std::string ReadText(const Value& data) {
    const auto buffer = Unbox<std::shared_ptr<ByteBuffer>>(data);
    if (!buffer) throw Error("a message came without a buffer");
    return buffer->ReadBytes();
}

}  // namespace

void SocketCommand::Execute(const IMessage& message) {
    const Value::List& body = message.Body().AsList();
    const int code = Unbox<int>(At(body, 0));
    const Value& data = At(body, 1);

    if (code == Protocal::ProtobuffMessage) {
        const std::string name = ReadText(data);
        CallHandler(name, data, name);
    } else if (code == Protocal::JsonMessage) {
        const std::string text = ReadText(data);
        // "Bag.Add@5" gives the name "Bag.Add" and the argument "5", which reaches Lua as a
        // string.
        const std::vector<std::string> pieces = Split(text, '@');
        if (pieces.size() < 2) return Log::Error("网络消息参数个数错误 msg = {}", text);
        CallHandler(pieces[0], pieces[1], text);
    } else {
        Util::CallMethod("Network", "OnSocket", {code, data});
    }
}

}  // namespace helvon
