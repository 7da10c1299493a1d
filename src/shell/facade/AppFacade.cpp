/*
 * Runs the two start-up steps as one-shot commands, which are registered on construction, sent by
 * name and then removed.
 */
#include "shell/facade/AppFacade.h"

#include "shell/facade/Commands.h"

namespace helvon {

void AppFacade::InitFramework() {
    Facade::InitFramework();
    RegisterCommand<StartUpCommand>(NotiConst::START_UP);
    RegisterCommand<InitCommand>(NotiConst::INIT);
}

void AppFacade::Init() {
    SendMessageCommand(NotiConst::INIT);
    // Reached only when the command did not throw, so after an exception "Init" is still
    // registered.
    RemoveMultiCommand({NotiConst::INIT});
}

void AppFacade::StartUp() {
    SendMessageCommand(NotiConst::START_UP);
    RemoveMultiCommand({NotiConst::START_UP});
}

}  // namespace helvon
