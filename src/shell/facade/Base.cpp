/*
 * Finds the facade on first use and ties a view's entry in the controller to the view's lifetime.
 */
#include "shell/facade/Base.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

AppFacade& Base::facade() const {
    if (!m_Facade) m_Facade = &AppFacade::Instance();
    return *m_Facade;
}

View::~View() {
    // The controller holds a plain pointer to the view, so the entry must go before the object
    // does.
    if (isRegistered_) Controller::Instance().RemoveView(*this);
}

void View::RegisterMessage(const std::vector<std::string>& names) {
    if (names.empty()) return;
    Controller::Instance().RegisterViewCommand(*this, names);
    isRegistered_ = true;
}

void View::RemoveMessage(const std::vector<std::string>& names) {
    // isRegistered_ stays true, because the view's entry remains even without names.
    Controller::Instance().RemoveViewCommand(*this, names);
}

REFLECT(Base, Component) {}

REFLECT(Manager, Base) {}

REFLECT(View, Base) {}

}  // namespace helvon
