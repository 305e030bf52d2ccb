/*
 * Maps field types, scope levels and entity codes to the texts and icon names shown in the studio.
 * Type and scope texts exist in Arabic and English and are chosen by text direction, while icon
 * names are the same for both. Input outside the known values is not an error: a scope level comes
 * back as its own code, an entity code gets a general icon, and a field type gives an empty
 * string.
 */
#include "platform/metadata/studio/model/forms_studio_labels.h"

namespace nuvra::metadata::studio {

QString typeLabel(DynamicFieldType type, bool rtl) {
    // There is no default case, so a compiler that checks switches over enums can point out a type
    // that was added without a label.
    switch (type) {
    case DynamicFieldType::text: return pick(rtl, QStringLiteral("نص (Text)"), QStringLiteral("Text (String)"));
    case DynamicFieldType::number: return pick(rtl, QStringLiteral("رقم (Number)"), QStringLiteral("Number"));
    case DynamicFieldType::boolean: return pick(rtl, QStringLiteral("منطقي (Yes/No)"), QStringLiteral("Boolean (True/False)"));
    case DynamicFieldType::date: return pick(rtl, QStringLiteral("تاريخ (Date)"), QStringLiteral("Date"));
    case DynamicFieldType::dateTime: return pick(rtl, QStringLiteral("تاريخ ووقت (DateTime)"), QStringLiteral("Date & Time"));
    case DynamicFieldType::select:
        return pick(rtl, QStringLiteral("قائمة اختيار مفرد (Select)"), QStringLiteral("Single Select"));
    case DynamicFieldType::multiSelect:
        return pick(rtl, QStringLiteral("اختيار متعدد (Multi-Select)"), QStringLiteral("Multi Select"));
    case DynamicFieldType::json: return pick(rtl, QStringLiteral("كائن JSON مخصص"), QStringLiteral("Custom JSON Object"));
    }
    // Reached only by a value that matches none of the cases above.
    return {};
}

QString typeIcon(DynamicFieldType type) {
    // These names have to exist in the icon font; the studio's tests look up the icon of each type
    // there.
    switch (type) {
    case DynamicFieldType::text: return QStringLiteral("short_text_rounded");
    case DynamicFieldType::number: return QStringLiteral("numbers_rounded");
    case DynamicFieldType::boolean: return QStringLiteral("toggle_on_rounded");
    case DynamicFieldType::date: return QStringLiteral("calendar_today_rounded");
    case DynamicFieldType::dateTime: return QStringLiteral("schedule_rounded");
    case DynamicFieldType::select: return QStringLiteral("arrow_drop_down_circle_outlined");
    case DynamicFieldType::multiSelect: return QStringLiteral("checklist_rounded");
    case DynamicFieldType::json: return QStringLiteral("data_object_rounded");
    }
    return {};
}

QString scopeLabel(const QString& scopeType, bool rtl) {
    if (scopeType == QLatin1String("GLOBAL"))
        return pick(rtl, QStringLiteral("عام للنظام (GLOBAL)"), QStringLiteral("System Global"));
    if (scopeType == QLatin1String("TENANT")) return pick(rtl, QStringLiteral("مستأجر (TENANT)"), QStringLiteral("Tenant Level"));
    if (scopeType == QLatin1String("ORGANIZATION"))
        return pick(rtl, QStringLiteral("مؤسسة (ORGANIZATION)"), QStringLiteral("Organization"));
    if (scopeType == QLatin1String("FACILITY"))
        return pick(rtl, QStringLiteral("منشأة (FACILITY)"), QStringLiteral("Facility Level"));
    // An unknown level is shown by its raw code in both languages, so the text is not left blank.
    return scopeType;
}

QString entityIcon(const QString& code) {
    // Built on the first call and only read after that. As a local static it is initialized once,
    // even when several threads make that first call.
    static const QHash<QString, QString> icons{
        {QStringLiteral("Facility"), QStringLiteral("business_rounded")},
        {QStringLiteral("Organization"), QStringLiteral("apartment_rounded")},
        {QStringLiteral("Person"), QStringLiteral("person_rounded")},
        {QStringLiteral("Patient"), QStringLiteral("personal_injury_rounded")},
        {QStringLiteral("Employee"), QStringLiteral("badge_rounded")},
        {QStringLiteral("ServiceCatalogItem"), QStringLiteral("inventory_2_rounded")},
        {QStringLiteral("WorkGroup"), QStringLiteral("groups_rounded")},
        {QStringLiteral("LabSample"), QStringLiteral("science_rounded")},
        {QStringLiteral("Inspection"), QStringLiteral("fact_check_rounded")},
        {QStringLiteral("CustomForm"), QStringLiteral("dynamic_form_rounded")},
    };
    // The lookup is exact, so "facility" misses the "Facility" entry and gets the general icon,
    // just as "Vehicle" does. A miss adds nothing to the table.
    return icons.value(code, QStringLiteral("widgets_rounded"));
}

}  // namespace nuvra::metadata::studio
