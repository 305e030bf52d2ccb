#pragma once

#include <QString>

namespace nuvra::sandbox {

// A new account's password: at least 8 characters, among them a letter and a digit.
bool meetsPasswordRule(const QString& password);

// Why a password was refused, in one of the platform's languages (English
// when the language is none of them).
QString passwordRuleReason(const QString& language);

}  // namespace nuvra::sandbox
