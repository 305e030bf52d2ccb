#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra {

// The body of a person create or update. An absent optional field is left
// out, so a PATCH leaves it unchanged on the server.
struct PersonWriteDTO {
    QString firstName;
    std::optional<QString> secondName;
    std::optional<QString> thirdName;
    std::optional<QString> surname;
    QString gender = QStringLiteral("M");
    std::optional<QString> dateOfBirth;
    std::optional<QString> placeOfBirth;
    QString status = QStringLiteral("ACTIVE");
    std::optional<QString> phone;
    std::optional<QString> nationalId;

    Json toJson() const;
};

struct PersonCreateDTO : PersonWriteDTO {};
struct PersonUpdateDTO : PersonWriteDTO {};

}  // namespace nuvra
