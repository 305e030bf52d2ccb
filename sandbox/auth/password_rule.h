#pragma once

#include <QString>

namespace nuvra::sandbox {

// Why a password was refused, in one of the platform's languages (English
// when the language is none of them).
QString passwordRuleReason(const QString& language);

}  // namespace nuvra::sandbox
