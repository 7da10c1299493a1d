#include "shell/facade/Base.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

View::~View() {
    if (isRegistered_) Facade().GetController().RemoveView(*this);
}

void View::RegisterMessage(const std::vector<std::string>& names) {
    if (names.empty()) return;
    Facade().GetController().RegisterViewCommand(*this, names);
    isRegistered_ = true;
}

void View::RemoveMessage(const std::vector<std::string>& names) {
    Facade().GetController().RemoveViewCommand(*this, names);
}

REFLECT(Base, Component) {}

REFLECT(Manager, Base) {}

REFLECT(View, Base) {}

}  // namespace helvon
