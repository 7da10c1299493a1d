#include "shell/network/NetworkManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "shell/config/AppConst.h"
#include "shell/network/Protocal.h"
#include "shell/network/SocketClient.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

SocketQueues& Queues() {
    return World::Current().Get<SocketQueues>();
}

}  // namespace

NetworkManager::NetworkManager() = default;

NetworkManager::~NetworkManager() = default;

std::optional<Value::List> NetworkManager::CallMethod(const std::string& function, const Value::List& arguments) {
    return Util::TryCallMethod("Network", function, arguments);
}

void NetworkManager::SendConnect() {
    Client().Connect(AppConst::Current().SocketAddress, AppConst::Current().SocketPort);
}

void NetworkManager::CloseConnect() {
    Client().Close();
}

bool NetworkManager::IsDisconnect() const {
    return !socket_ || !socket_->IsConnected();
}

void NetworkManager::SendMessage(const std::shared_ptr<ByteBuffer>& buffer) {
    if (!buffer) return;
    Client().Send(buffer->ToBytes());
    buffer->Close();
}

void NetworkManager::AddEvent(int code, std::shared_ptr<ByteBuffer> data) {
    Queues().events.Push({code, std::move(data)});
}

void NetworkManager::OnUpdate() {
    while (const std::optional<SocketEvent> event = Queues().events.Pop()) {
        facade().SendMessageCommand(NotiConst::DISPATCH_MESSAGE, Value::List{event->code, Box(event->data)});
    }
}

void NetworkManager::OnDestroy() {
    Log::Info("~NetworkManager was destroy");
    socket_.reset();
}

SocketClient& NetworkManager::Client() {
    if (!socket_) socket_ = std::make_unique<SocketClient>(Queues());
    return *socket_;
}

REFLECT(NetworkManager, Manager) {
    type.exported("Helvon")
        .method("OnInit", &NetworkManager::OnInit, Lua)
        .method("Unload", &NetworkManager::Unload, Lua)
        .method("CallMethod", &NetworkManager::CallMethod, Lua)
        .defaults(Value())
        .method("SendConnect", &NetworkManager::SendConnect, Lua)
        .method("CloseConnect", &NetworkManager::CloseConnect, Lua)
        .method("IsDisconnect", &NetworkManager::IsDisconnect, Lua)
        .method("SendMessage", &NetworkManager::SendMessage, Lua)
        .method("AddEvent", &NetworkManager::AddEvent, Lua)
        .extension(
            "AddEvent",
            [](NetworkManager&, int code, std::shared_ptr<ByteBuffer> data) {
                NetworkManager::AddEvent(code, std::move(data));
            },
            Lua);
}

REFLECT(Protocal) {
    type.exported("Helvon")
        .constant("Connect", Protocal::Connect, Lua)
        .constant("Exception", Protocal::Exception, Lua)
        .constant("Disconnect", Protocal::Disconnect, Lua)
        .constant("OnMessage", Protocal::OnMessage, Lua)
        .constant("JsonMessage", Protocal::JsonMessage, Lua)
        .constant("ProtobuffMessage", Protocal::ProtobuffMessage, Lua);
}

}  // namespace helvon
