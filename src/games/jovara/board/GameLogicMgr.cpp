#include "games/jovara/board/GameLogicMgr.h"

#include "engine/reflect/Reflect.h"

namespace helvon::jovara {

void GameLogicMgr::OnCreate() {
    s_instance = this;
    music_ = MusicSwitch::OnObject(GetObject());
}

void GameLogicMgr::Click() {
    if (s_instance) s_instance->PlayClickAudio();
}

REFLECT(GameLogicMgr, Component) {}

}  // namespace helvon::jovara
