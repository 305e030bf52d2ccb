/*
 * Builds the list of points a milestone can count from. Both resolveAnchors overloads start with a
 * fresh copy of the system events and pass each field to appendFieldAnchor, which decides whether
 * it qualifies and how it is labelled. The JSON overload first settles the key spelling through
 * firstText, so both kinds of input follow the same rules.
 */
#include "platform/dynamic_builder/models/capabilities/lifecycle_anchor_registry.h"

#include "platform/dynamic_builder/models/json_reading.h"

#include <optional>

namespace nuvra::dynamic_builder {
namespace {

QList<LifecycleAnchor> systemAnchors() {
    const QString event = QStringLiteral("EVENT");
    return {
        {QStringLiteral("TEST_STARTED"), QStringLiteral("بدء إجراء الفحص"), QStringLiteral("Test Execution Started"), event},
        {QStringLiteral("EXECUTION_STARTED"), QStringLiteral("بدء التشغيل المخبري"),
         QStringLiteral("Work Item Execution Started"), event},
        {QStringLiteral("SAMPLE_COLLECTED"), QStringLiteral("سحب / جمع العينة"), QStringLiteral("Sample Collected"), event},
        {QStringLiteral("SAMPLE_RECEIVED"), QStringLiteral("استلام العينة بالمختبر"),
         QStringLiteral("Sample Received in Laboratory"), event},
        {QStringLiteral("REQUEST_APPROVED"), QStringLiteral("اعتماد طلب الفحص"), QStringLiteral("Request Approved"), event},
    };
}

void appendFieldAnchor(QList<LifecycleAnchor>& anchors, const QString& dataType, const QString& code, const QString& nameAr,
                       const QString& nameEn) {
    // Case is ignored but blanks are not: "date" qualifies, " DATE" does not.
    const QString type = dataType.toUpper();
    if (type != QLatin1String("DATE") && type != QLatin1String("DATETIME")) return;
    // Each label falls back to the code separately, so a field D1 named only in English as
    // "Poured" gets "Field: Poured" beside an Arabic label ending in D1.
    anchors.append({code, QStringLiteral("حقل: ") + (nameAr.isEmpty() ? code : nameAr),
                    QStringLiteral("Field: ") + (nameEn.isEmpty() ? code : nameEn), QStringLiteral("CUSTOM_FIELD")});
}

QString firstText(const Json& field, std::string_view key, std::string_view fallbackKey) {
    // The fallback key is read only when the first yields no value.
    const auto value = json_read::optionalText(field, key);
    return value ? *value : json_read::text(field, fallbackKey);
}

}  // namespace

QList<LifecycleAnchor> LifecycleAnchorRegistry::resolveAnchors(const QList<DynamicFieldDefinitionDTO>& fields) {
    QList<LifecycleAnchor> anchors = systemAnchors();
    for (const DynamicFieldDefinitionDTO& field : fields)
        appendFieldAnchor(anchors, field.dataType, field.fieldCode, field.nameAr, field.nameEn);
    return anchors;
}

QList<LifecycleAnchor> LifecycleAnchorRegistry::resolveAnchors(const Json& fields) {
    QList<LifecycleAnchor> anchors = systemAnchors();
    // Anything but an array still leaves the system events on offer.
    if (!fields.is_array()) return anchors;
    for (const Json& field : fields) {
        // Stray elements are passed over so that one bad entry does not cost the remaining fields.
        if (!field.is_object()) continue;
        appendFieldAnchor(anchors, firstText(field, "data_type", "dataType"), firstText(field, "field_code", "fieldCode"),
                          firstText(field, "name_ar", "nameAr"), firstText(field, "name_en", "nameEn"));
    }
    return anchors;
}

}  // namespace nuvra::dynamic_builder
