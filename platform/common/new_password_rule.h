#pragma once

#include <QString>

namespace nuvra {

// Every new password, at sign-up as at a change: at least 8 characters,
// among them a letter and a digit. The client checks it before sending and
// the stand-in back end checks it again.
bool meetsNewPasswordRule(const QString& password);

}  // namespace nuvra
