/*
 * Holds the fixed catalogue of platform application families and the list of studio applications,
 * and finds entries in them by code or studio id. Both tables are function-local statics built on
 * first use and not changed afterwards. The finders return pointers into them, which callers may
 * keep without owning.
 */
#include "sandbox/applications/application_catalog.h"

namespace nuvra::sandbox::applications {

// Entries are filled by position, so their values must follow the field order of CatalogFamily and
// CatalogDefinition. The numbers closing a definition are screens, workspaces and workflow
// bindings: "laboratory" has 24, 2 and 6. Availability and canRegister are independent: hr.core is
// AVAILABLE but not registrable, while hr.payroll is PLANNED and registrable.
const std::vector<CatalogFamily>& catalogFamilies() {
    static const std::vector<CatalogFamily> families{
        {"laboratory",
         "laboratory",
         "منظومة المختبرات",
         "Laboratory Suite",
         "biotech",
         "BUSINESS_APPLICATION",
         "LABORATORY",
         "إدارة الطلبات والعينات والنتائج والتقارير لمختبرات المنشآت.",
         {{"laboratory", "منظومة المختبر الشاملة", "Universal Laboratory Engine", "medical", "المختبر الطبي العام بجميع مراحله.",
           "AVAILABLE", true, 24, 2, 6},
          {"laboratory.engineering", "مختبر الهندسة الإنشائية", "Civil & Materials Laboratory", "engineering",
           "فحوص المواد الإنشائية والتربة والخرسانة.", "AVAILABLE", true, 18, 2, 4},
          {"laboratory.environmental", "المختبر البيئي", "Environmental Laboratory", "environmental",
           "فحوص المياه والهواء والتربة البيئية.", "PLANNED", false, 12, 1, 2}}},
        {"university_attendance",
         "education",
         "نظام الحضور الجامعي",
         "University Attendance",
         "event_note",
         "BUSINESS_APPLICATION",
         "EDUCATION",
         "تسجيل الحضور للأقسام والأساتذة والطلبة.",
         {{"department", "نظام الحضور الجامعي - قسم", "University Attendance - Department", "department", "", "AVAILABLE", true,
           8, 1, 2},
          {"teacher", "نظام الحضور الجامعي - أستاذ", "University Attendance - Instructor", "instructor", "", "AVAILABLE", true, 6,
           1, 1},
          {"student", "نظام الحضور الجامعي - طالب", "University Attendance - Student", "student", "", "AVAILABLE", true, 4, 1,
           1}}},
        {"hr",
         "hr",
         "الموارد البشرية",
         "Human Resources",
         "badge",
         "BUSINESS_APPLICATION",
         "HR",
         "شؤون الموظفين والرواتب والإجازات.",
         {{"hr.core", "الموارد البشرية الأساسية", "HR Core", "generic", "ملفات الموظفين والهيكل الوظيفي.", "AVAILABLE", false, 10,
           1, 3},
          {"hr.payroll", "الرواتب", "Payroll", "payroll", "احتساب الرواتب والاستقطاعات.", "PLANNED", true, 6, 1, 2}}},
        {"platform.core",
         "generic",
         "مكونات المنصة",
         "Platform Core",
         "apps",
         "PLATFORM_CORE",
         "PLATFORM",
         "مكونات تعمل لكل مؤسسة ولا تسجل يدوياً.",
         {{"enterprise_admin", "إدارة المؤسسة", "Enterprise Administration", "generic", "", "AVAILABLE", false, 20, 1, 0},
          {"platform.notifications", "مركز الإشعارات", "Notifications Center", "generic", "", "AVAILABLE", false, 3, 1, 0}}},
    };
    return families;
}

// The studio id picks an entry here, while the code is what an installed application is stored
// under: "studio-calibration" is installed as "studio.calibration". The two must not be mixed up.
const std::vector<StudioApplication>& studioApplications() {
    static const std::vector<StudioApplication> apps{
        {"studio-field-inspection", "studio.field_inspection", "نموذج التفتيش الميداني", "Field Inspection Form",
         "CUSTOM_WORKFLOW", "نموذج مخصص لزيارات التفتيش الميداني."},
        {"studio-sample-intake", "studio.sample_intake", "استمارة استلام العينات", "Sample Intake Form", "CUSTOM_FORM",
         "استمارة مخصصة لاستلام العينات الخارجية."},
        {"studio-calibration", "studio.calibration", "سير عمل معايرة الأجهزة", "Instrument Calibration Workflow",
         "CUSTOM_WORKFLOW", "جدولة ومتابعة معايرة الأجهزة."},
    };
    return apps;
}

// Searches the families in order and returns the family too, because an installation takes its
// icon, category and composition type from there. Codes are compared exactly, including case, and
// the first match wins, so a code should occur once in the whole catalogue. When nothing matches,
// both pointers are null, and callers test definition before using either.
FoundDefinition findDefinition(const QString& code) {
    for (const CatalogFamily& family : catalogFamilies()) {
        for (const CatalogDefinition& definition : family.definitions) {
            // The loops run over references, so these addresses point into the static table;
            // iterating over copies would leave them dangling.
            if (code == QLatin1String(definition.code)) return {&family, &definition};
        }
    }
    return {};
}

// Matches the studio id exactly and returns null when there is none.
const StudioApplication* findStudioApplication(const QString& studioId) {
    for (const StudioApplication& app : studioApplications()) {
        if (studioId == QLatin1String(app.studioId)) return &app;
    }
    return nullptr;
}

}  // namespace nuvra::sandbox::applications
