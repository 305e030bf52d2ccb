/*
 * Turns a facility record into the values a form shows, and a later state of the form into a set
 * of changes. FacilityFormValues::of() gives the baseline, facilityFormChanges() compares with it,
 * and two builders make the choice lists. No widget or request is involved and no result depends
 * on an earlier call.
 */
#include "modules/facilities/presentation/facility_details_rules.h"

#include <QRegularExpression>

#include <algorithm>

namespace nuvra::facilities {

namespace {

// Keeps the selected value choosable even if the list lacks it. The comparison is case-sensitive,
// so the status caller raises its value first.
void appendMissing(std::vector<FacilityChoiceEntry>& entries, const QString& value) {
    if (value.isEmpty()) return;
    for (const FacilityChoiceEntry& entry : entries) {
        if (entry.first == value) return;
    }
    entries.emplace_back(value, value);
}

}  // namespace

std::vector<FacilityChoiceEntry> facilityTypeEntries(const std::vector<FacilityTypeDTO>& types, const QString& selected) {
    std::vector<FacilityChoiceEntry> entries;
    for (const FacilityTypeDTO& type : types) {
        // The id is the entry's value, so a type without one cannot be offered.
        if (type.id.isEmpty()) continue;
        const QString label = type.name.isEmpty() ? type.id : type.name;
        auto seen = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == type.id; });
        if (seen != entries.end()) {
            seen->second = label;
        } else {
            entries.emplace_back(type.id, label);
        }
    }
    appendMissing(entries, selected);
    return entries;
}

std::vector<FacilityChoiceEntry> facilityStatusEntries(const QString& selected) {
    std::vector<FacilityChoiceEntry> entries;
    for (const char* status : {"ACTIVE", "INACTIVE", "SUSPENDED", "PENDING"}) {
        entries.emplace_back(QString::fromLatin1(status), QString::fromLatin1(status));
    }
    // "active" becomes ACTIVE and is found, "archived" is added as ARCHIVED, and an empty status
    // adds nothing.
    appendMissing(entries, selected.toUpper());
    return entries;
}

FacilityFormValues FacilityFormValues::of(const FacilityDTO& f) {
    FacilityFormValues values;
    values.name = f.name;
    // A record with only type set to CLINIC shows CLINIC; if both are set, the type code wins. The
    // address falls back on the location in the same way.
    values.typeCode = f.typeCode.isEmpty() ? f.type : f.typeCode;
    values.status = f.status.isEmpty() ? QStringLiteral("ACTIVE") : f.status;
    values.phone = f.phone;
    values.email = f.email;
    values.address = f.address.isEmpty() ? f.location : f.address;
    values.city = f.city;
    values.governorate = f.governorate;
    values.country = f.country;
    values.logoUrl = f.logoUrl;
    values.faviconUrl = f.faviconUrl;
    return values;
}

FacilityDTO::Changes facilityFormChanges(const FacilityFormValues& shown, const FacilityFormValues& now) {
    FacilityDTO::Changes changes;
    // nullopt means untouched, an empty string means cleared. From "1", the text " 1 " gives
    // nullopt, "2" gives "2" and an empty field gives "".
    const auto edited = [](const QString& before, const QString& after) -> std::optional<QString> {
        const QString trimmed = after.trimmed();
        if (trimmed == before.trimmed()) return std::nullopt;
        return trimmed;
    };
    changes.name = edited(shown.name, now.name);
    changes.typeCode = edited(shown.typeCode, now.typeCode);
    // Both fields are written, so the one that of() falls back on does not keep the old type.
    changes.type = changes.typeCode;
    changes.status = edited(shown.status, now.status);
    changes.phone = edited(shown.phone, now.phone);
    changes.email = edited(shown.email, now.email);
    changes.address = edited(shown.address, now.address);
    changes.location = changes.address;
    changes.city = edited(shown.city, now.city);
    changes.governorate = edited(shown.governorate, now.governorate);
    changes.country = edited(shown.country, now.country);
    changes.logoUrl = edited(shown.logoUrl, now.logoUrl);
    changes.faviconUrl = edited(shown.faviconUrl, now.faviconUrl);
    return changes;
}

QString formatFacilityType(const QString& label, bool arabic) {
    if (label.isEmpty() || !arabic) return label;
    // "(Laboratory)" is removed with the blanks before it, while "(Lab 2)" stays because the set
    // holds no digits. Being static, the pattern is built only once.
    static const QRegularExpression latinInBrackets(QStringLiteral("\\s*\\([A-Za-z\\s]+\\)"));
    QString shown = label;
    shown.remove(latinInBrackets);
    return shown.trimmed();
}

bool mayManageFacility(const QStringList& permissions, const QString& contextFacility, const QString& facilityId) {
    if (permissions.contains(QStringLiteral("*"))) return true;
    if (!permissions.contains(QStringLiteral("facility.manage"))) return false;
    return contextFacility.isEmpty() || contextFacility == facilityId;
}

}  // namespace nuvra::facilities
