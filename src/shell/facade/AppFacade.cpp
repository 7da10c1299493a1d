#include "shell/facade/AppFacade.h"

#include "engine/reflect/Type.h"
#include "shell/facade/Commands.h"

namespace helvon {

AppFacade::AppFacade() {
    RegisterCommand<StartUpCommand>(NotiConst::START_UP);
    RegisterCommand<InitCommand>(NotiConst::INIT);
}

void AppFacade::SendMessageCommand(const std::string& name, Value body) {
    controller_.ExecuteCommand({name, std::move(body), ""});
}

SceneObject& AppFacade::AppGameManager() {
    if (!managerObject_) {
        managerObject_ = SceneObject::Find("GameManager");
        if (!managerObject_) throw Error("the scene has no object \"GameManager\" to carry the managers");
        managerObject_->KeepAlive();
    }
    return *managerObject_;
}

void AppFacade::RemoveManager(const std::string& name) {
    Destroy(FindManager(name));
    managers_.Erase(name);
}

void AppFacade::SendOnce(const std::string& name) {
    SendMessageCommand(name);
    RemoveCommand(name);
}

Ref<Component> AppFacade::FindManager(const std::string& name) const {
    const Ref<Component>* manager = managers_.Find(name);
    return manager ? *manager : nullptr;
}

void AppFacade::ThrowOtherClass(const std::string& name, const std::type_info& wanted) {
    throw Error("the manager \"{}\" is not a {}", name, ClassName(wanted));
}

}  // namespace helvon
