#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra {

// A person of the organization's registry, with or without a user account.
struct PersonDTO {
    static constexpr char kUnnamedFirstName[] = "مستخدم";
    static constexpr char kUnnamedFullName[] = "Human Entity";

    QString id;
    QString personCode;
    QString firstName;
    std::optional<QString> secondName;
    std::optional<QString> thirdName;
    std::optional<QString> surname;
    QString displayName;
    QString fullName;
    QString gender = QStringLiteral("M");
    std::optional<QString> dateOfBirth;
    std::optional<QString> placeOfBirth;
    QString status = QStringLiteral("ACTIVE");
    std::optional<QString> phone;
    std::optional<QString> nationalId;
    bool hasUserAccount = false;
    std::optional<QString> userAccountId;
    std::optional<QString> userAccountStatus;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    // Tolerant of the back ends' alternative keys; names fall back as the
    // registry shows them.
    static PersonDTO fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace nuvra
