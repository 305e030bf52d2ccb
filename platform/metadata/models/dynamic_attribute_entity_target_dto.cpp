/*
 * Reads, writes and hashes the record of an entity type that attributes can be defined for, and
 * holds a fixed list of such records. Reading and writing use the same five wire keys, so a
 * written record reads back equal. The fixed list stands in when a fetch brings no targets.
 */
#include "platform/metadata/models/dynamic_attribute_entity_target_dto.h"

#include "platform/metadata/models/wire_text.h"

#include <QHash>

namespace nuvra::metadata {

DynamicAttributeEntityTargetDTO DynamicAttributeEntityTargetDTO::fromJson(const Json& json) {
    DynamicAttributeEntityTargetDTO target;
    target.code = wireText(json, "code");
    target.nameAr = wireText(json, "name_ar");
    target.nameEn = wireText(json, "name_en");
    // The member's own initial value is the fallback, so "core" and "widgets" are declared only in
    // the struct.
    target.domain = wireText(json, "domain", target.domain);
    target.icon = wireText(json, "icon", target.icon);
    return target;
}

Json DynamicAttributeEntityTargetDTO::toJson() const {
    return Json{{"code", toStdString(code)},
                {"name_ar", toStdString(nameAr)},
                {"name_en", toStdString(nameEn)},
                {"domain", toStdString(domain)},
                {"icon", toStdString(icon)}};
}

const QList<DynamicAttributeEntityTargetDTO>& DynamicAttributeEntityTargetDTO::builtInTargets() {
    // Built on the first call and shared by reference for the life of the process. Each row fills
    // the members by position, so its values must follow the declaration order: code, Arabic name,
    // English name, domain, icon.
    static const QList<DynamicAttributeEntityTargetDTO> targets{
        {"Facility", QStringLiteral("المنشآت والمرافق"), "Facilities & Centers", "facilities", "business"},
        {"Organization", QStringLiteral("المؤسسات والجهات"), "Organizations", "organizations", "apartment"},
        {"Person", QStringLiteral("الأشخاص والكوادر"), "People & Staff", "people", "person"},
        {"Patient", QStringLiteral("المرضى والمراجعين"), "Patients", "healthcare", "personal_injury"},
        {"Employee", QStringLiteral("الموظفين"), "Employees", "hr", "badge"},
        {"ServiceCatalogItem", QStringLiteral("خدمات ومنتجات الدليل"), "Catalog Services & Items", "service_catalog",
         "inventory_2"},
        {"WorkGroup", QStringLiteral("فرق العمل واللجان"), "Work Groups & Committees", "facilities", "groups"},
        {"LabSample", QStringLiteral("عينات وتحاليل المختبر"), "Laboratory Samples", "laboratory", "science"},
        {"Inspection", QStringLiteral("نماذج الفحص والرقابة"), "Inspections & Audits", "quality", "fact_check"},
        {"CustomForm", QStringLiteral("نماذج واستبيانات مخصصة"), "Custom Forms & Surveys", "forms", "dynamic_form"},
    };
    return targets;
}

size_t qHash(const DynamicAttributeEntityTargetDTO& target, size_t seed) {
    // Covers the same five members as the defaulted equality, so equal targets hash alike.
    return qHashMulti(seed, target.code, target.nameAr, target.nameEn, target.domain, target.icon);
}

}  // namespace nuvra::metadata
