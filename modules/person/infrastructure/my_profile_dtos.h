#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra {

// The records of the signed-in user's own profile. Reading throws
// MalformedResponse when a nested record, the revision or a flag has the
// wrong kind, so a half-read profile never reaches the screen.

struct AvatarPresentationDTO {
    std::optional<QString> url;
    QString initials = QStringLiteral("M");

    static AvatarPresentationDTO fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const AvatarPresentationDTO&) const = default;
};

struct IdentityProjectionDTO {
    QString displayName;
    QString emailDisplay;
    bool emailVerified = false;
    QString phoneDisplay;
    bool phoneVerified = false;
    AvatarPresentationDTO avatarPresentation;

    static IdentityProjectionDTO fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const IdentityProjectionDTO&) const = default;
};

struct PersonDetailsDTO {
    QString personCode;
    QString firstName;
    QString secondName;
    QString thirdName;
    QString surname;
    QString displayName;
    std::optional<QString> dateOfBirth;
    QString gender = QStringLiteral("M");
    QString placeOfBirth;
    QString nationalId;

    static PersonDetailsDTO fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const PersonDetailsDTO&) const = default;
};

inline const QString kDefaultProfileCountry = QStringLiteral("العراق (Iraq)");

struct AddressProjectionDTO {
    QString country = kDefaultProfileCountry;
    QString governorate;
    QString city;
    QString streetAddress;

    static AddressProjectionDTO fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const AddressProjectionDTO&) const = default;
};

struct EditabilityPolicyDTO {
    bool canEditLegalName = true;
    bool canEditDateOfBirth = true;
    bool canEditNationalId = true;
    bool canChangeEmail = false;
    bool canChangePhone = true;
    bool canChangeAvatar = true;
    bool canEditAddress = true;

    static EditabilityPolicyDTO fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const EditabilityPolicyDTO&) const = default;
};

struct MyProfileProjectionDTO {
    IdentityProjectionDTO identity;
    PersonDetailsDTO person;
    AddressProjectionDTO address;
    EditabilityPolicyDTO editability;
    qint64 revision = 1;
    std::optional<QString> updatedAt;

    static MyProfileProjectionDTO fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const MyProfileProjectionDTO&) const = default;
};

}  // namespace nuvra
