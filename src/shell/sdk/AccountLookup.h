#pragma once

namespace helvon {

struct LoginResultMsg;

// Asks the central server whose session this is, and puts the account and the user name into `login`. It blocks.
// A refusal is logged and gives false; a request that fails throws. Neither mentions the session id.
bool LookUpLumetAccount(LoginResultMsg& login);

}  // namespace helvon
