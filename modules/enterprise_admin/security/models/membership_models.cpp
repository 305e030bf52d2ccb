/*
 * Turns membership JSON into records and decides what a membership shows and which status changes
 * it offers. Role items are read leniently: an unexpected shape gives an empty role, which the
 * display code later skips, while summary counters of the wrong kind throw. Display names run
 * through stages, from the role's own texts to the fixed table and then the role catalogue, and a
 * membership with no usable role items falls back to its own role code. Status checks ignore case.
 */
#include "modules/enterprise_admin/security/models/membership_models.h"

#include "modules/enterprise_admin/security/models/record_reading.h"
#include "platform/common/json_record_fields.h"
#include "platform/localization/role_names.h"

namespace nuvra {

using namespace records;

MembershipSummaryDTO MembershipSummaryDTO::fromJson(const Json& json) {
    using S = MembershipSummaryDTO;
    static constexpr auto fields =
        jsonFields(jsonField("total", &S::total, strictIntField), jsonField("active", &S::active, strictIntField),
                   jsonField("suspended", &S::suspended, strictIntField), jsonField("inactive", &S::inactive, strictIntField));
    return readJsonRecord(json, fields);
}

MembershipRoleItemDTO MembershipRoleItemDTO::fromJson(const Json& json) {
    MembershipRoleItemDTO role;
    if (json.is_string()) {
        role.code = textForm(json);
        role.name = role.code;
        return role;
    }
    if (!json.is_object()) return role;
    role.code = firstText(json, {"role_code", "code"});
    role.nameAr = optionalText(json, "name_ar");
    role.nameEn = optionalText(json, "name_en");
    // Falls from `name` to the Arabic name, then the English one and last the code, so
    // {"code":"C"} is named "C". The two optional names must be read first. A `name` sent as an
    // empty text stays empty.
    role.name = text(json, "name", role.nameAr.value_or(role.nameEn.value_or(role.code)));
    role.category = text(json, "category", role.category);
    return role;
}

QString MembershipRoleItemDTO::localizedName(bool inArabic) const {
    const std::optional<QString>& language = inArabic ? nameAr : nameEn;
    // A blank name such as "  " counts as missing. The other language's name is not tried here,
    // though fromJson may already have copied it into `name`.
    if (language && !language->trimmed().isEmpty()) return *language;
    // An underscore marks the name as a raw code: "LAB_TECH" goes on to translation, while "OWNER"
    // is returned as it is.
    if (!name.isEmpty() && !name.contains(u'_')) return name;
    return translateRoleCode(code, inArabic);
}

QString MembershipRoleItemDTO::translateRoleCode(const QString& code, bool inArabic) {
    struct Known {
        const char* code;
        const char* arabic;
        const char* english;
    };
    static const Known known[] = {
        {"PLATFORM_ADMIN", "مدير المنصة الشامل", "Platform Administrator"},
        {"ORGANIZATION_ADMIN", "مسؤول المؤسسة", "Organization Administrator"},
        {"FACILITY_ADMIN", "مدير المنشأة", "Facility Administrator"},
        {"TENANT_AUDITOR", "مدقق الامتثال والأمان", "Security & Compliance Auditor"},
        {"OWNER", "مالك", "Owner"},
        {"ADMIN", "مسؤول", "Administrator"},
        {"STAFF", "عضو كادر", "Staff Member"},
        {"VIEWER", "مستعرض", "Viewer"},
    };
    const QString upper = code.toUpper();
    for (const Known& entry : known) {
        if (upper == QLatin1String(entry.code)) return QString::fromUtf8(inArabic ? entry.arabic : entry.english);
    }
    // Every other role reads as the role catalogue names it, never as its code.
    return localizedRoleName(code);
}

bool FacilityMembershipDTO::isCurrentlyActive() const { return isActive && status.toUpper() == QLatin1String("ACTIVE"); }

QStringList FacilityMembershipDTO::allowedActions() const {
    const QString current = status.toUpper();
    if (current == QLatin1String("ACTIVE"))
        return {QStringLiteral("SUSPENDED"), QStringLiteral("REVOKED"), QStringLiteral("INACTIVE")};
    if (current == QLatin1String("SUSPENDED") || current == QLatin1String("INACTIVE")) {
        return {QStringLiteral("ACTIVE"), QStringLiteral("REVOKED")};
    }
    // Other statuses, REVOKED among them, allow no move.
    return {};
}

namespace {

// The localized names of the roles that pass `keep`, trimmed-empty texts and
// repeats dropped, first occurrence kept.
template <typename Keep>
QStringList namesOf(const std::vector<MembershipRoleItemDTO>& roles, bool inArabic, Keep keep) {
    QStringList names;
    for (const MembershipRoleItemDTO& role : roles) {
        if ((role.code.isEmpty() && role.name.isEmpty()) || !keep(role)) continue;
        const QString name = role.localizedName(inArabic);
        if (!name.trimmed().isEmpty() && !names.contains(name)) names.append(name);
    }
    return names;
}

}  // namespace

QStringList FacilityMembershipDTO::getDisplayRoleNames(bool inArabic) const {
    QStringList names = namesOf(
        roles, inArabic, [](const MembershipRoleItemDTO& role) { return role.category.toUpper() == QLatin1String("SECURITY"); });
    // Reached when no SECURITY role yields a name; then roles of other categories may show.
    if (names.isEmpty()) names = namesOf(roles, inArabic, [](const MembershipRoleItemDTO&) { return true; });
    // Keeps the list from being empty, so callers can take its first entry.
    if (names.isEmpty()) names.append(MembershipRoleItemDTO::translateRoleCode(roleCode, inArabic));
    return names;
}

}  // namespace nuvra
