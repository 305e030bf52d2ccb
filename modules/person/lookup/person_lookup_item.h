#pragma once

#include "modules/person/infrastructure/person_dto.h"

namespace nuvra {

// One person as the person lookup lists it.
struct PersonLookupItem {
    QString uuid;
    QString personCode;
    QString displayName;
    QString fullName;
    std::optional<QString> phone;
    bool hasUserAccount = false;
    QString status = QStringLiteral("ACTIVE");

    static PersonLookupItem fromPerson(const PersonDTO& person);
    Json toJson() const;

    // The uuid alone decides.
    friend bool operator==(const PersonLookupItem& a, const PersonLookupItem& b) { return a.uuid == b.uuid; }
};

}  // namespace nuvra
