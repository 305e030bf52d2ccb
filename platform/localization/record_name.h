#pragma once

#include "platform/common/json.h"

#include <QString>

#include <string_view>

namespace nuvra {

// A record's name in the interface language (`language`, else the current
// one): a record such as an organization or a facility keeps its own "name"
// beside "name_ar" (and perhaps "name_en", "name_ku", "name_tr"). The text
// under "<key>_<language>" when not blank, else "<key>", else "<key>_ar".
QString recordName(const Json& record, std::string_view key = "name", const QString& language = {});

// The same choice over a name and its Arabic name already read.
QString nameInLanguage(const QString& name, const QString& arabicName, const QString& language = {});

}  // namespace nuvra
