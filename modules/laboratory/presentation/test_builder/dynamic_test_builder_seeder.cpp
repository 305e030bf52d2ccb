/*
 * Builds in-memory definitions of laboratory tests for the builder to open, storing nothing
 * itself. Both public methods start from laboratoryTest, which sets the id, versions, scope and
 * draft status, then add their own category and a single change log entry. The default one goes on
 * to fill in names and fields through exampleField. The caller's time is the only input, so the
 * same time gives the same definition.
 */
#include "modules/laboratory/presentation/test_builder/dynamic_test_builder_seeder.h"

namespace nuvra::lab {

using namespace dynamic_builder;

namespace {

// Both timestamps take the same moment, so a new draft shows no later update. Code, names,
// category, fields and change log are left at their defaults for the caller to fill.
DynamicDefinitionDTO laboratoryTest(const QString& id, const QDateTime& now) {
    DynamicDefinitionDTO definition;
    definition.id = id;
    definition.definitionVersion = 1;
    definition.schemaVersion = QStringLiteral("1.0");
    definition.definitionType = QStringLiteral("LAB_TEST");
    definition.scope = QStringLiteral("FACILITY");
    definition.status = DefinitionLifecycleStatus::draft;
    definition.createdAt = now;
    definition.updatedAt = now;
    return definition;
}

// Both summaries are decoded as UTF-8 because the Arabic one has characters outside Latin-1.
ChangeLogEntryDTO systemEntry(const char* summaryAr, const char* summaryEn, const QDateTime& now) {
    ChangeLogEntryDTO entry;
    entry.version = QStringLiteral("1.0");
    entry.summaryAr = QString::fromUtf8(summaryAr);
    entry.summaryEn = QString::fromUtf8(summaryEn);
    entry.authorName = QStringLiteral("System Admin");
    entry.timestamp = now;
    return entry;
}

// Codes, types and groups are decoded as Latin-1, so they must stay plain ASCII; names and unit go
// through UTF-8 and may hold any script.
DynamicFieldDefinitionDTO exampleField(const char* code, const char* type, const char* nameAr, const char* nameEn, bool required,
                                       qint64 order, const char* group, const char* unit, Json rules) {
    DynamicFieldDefinitionDTO field;
    field.fieldCode = QString::fromLatin1(code);
    field.dataType = QString::fromLatin1(type);
    field.nameAr = QString::fromUtf8(nameAr);
    field.nameEn = QString::fromUtf8(nameEn);
    field.isRequired = required;
    field.displayOrder = order;
    field.groupName = QString::fromLatin1(group);
    field.unit = QString::fromUtf8(unit);
    field.validationRules = std::move(rules);
    return field;
}

// Stores doubles, so limits(0.0, 100.0) is written out as 0.0 and 100.0. The platelet field builds
// its range by hand to keep the whole numbers 0 and 2000.
Json limits(double min, double max) { return Json{{"min", min}, {"max", max}}; }

}  // namespace

DynamicDefinitionDTO DynamicTestBuilderSeeder::createBlankLaboratoryTestDefinition(const QDateTime& now) {
    // The id changes only with the millisecond, so two blanks made with the same time share one.
    DynamicDefinitionDTO definition = laboratoryTest(QStringLiteral("test-def-") + QString::number(now.toMSecsSinceEpoch()), now);
    definition.category = QStringLiteral("General");
    definition.changeLog = {systemEntry("إنشاء مسودة تعريف فحص جديد", "New test definition draft created", now)};
    return definition;
}

DynamicDefinitionDTO DynamicTestBuilderSeeder::createDefaultLaboratoryTestDefinition(const QDateTime& now) {
    DynamicDefinitionDTO definition = laboratoryTest(QStringLiteral("test-def-cbc"), now);
    definition.definitionCode = QStringLiteral("CBC_01");
    definition.nameAr = QStringLiteral("تعداد الدم الكامل (CBC)");
    definition.nameEn = QStringLiteral("Complete Blood Count (CBC)");
    definition.category = QStringLiteral("Hematology");
    definition.description =
        QStringLiteral("فحص مخبري شامل لتقييم خلايا الدم الحمراء والبيضاء والصفائح الدموية ومستويات الهيموغلوبين.");
    // The display order is written by hand, 1 to 6, and has to be renumbered when a field is
    // inserted in between.
    definition.fields = {
        exampleField("wbc_count", "NUMBER", "تعداد كرات الدم البيضاء (WBC)", "White Blood Cell Count", true, 1, "Leukocytes",
                     "10^3/mcL", limits(0.0, 100.0)),
        exampleField("rbc_count", "NUMBER", "تعداد كرات الدم الحمراء (RBC)", "Red Blood Cell Count", true, 2, "Erythrocytes",
                     "10^6/mcL", limits(0.0, 20.0)),
        exampleField("hemoglobin", "NUMBER", "الهيموغلوبين (Hb)", "Hemoglobin", true, 3, "Erythrocytes", "g/dL",
                     limits(0.0, 30.0)),
        exampleField("platelets", "INTEGER", "الصفائح الدموية (PLT)", "Platelet Count", true, 4, "Thrombocytes", "10^3/mcL",
                     Json{{"min", 0}, {"max", 2000}}),
        exampleField("sample_type", "LIST", "نوع العينة", "Sample Type", true, 5, "Specimen", "", Json::object()),
        exampleField("clinical_notes", "TEXT", "ملاحظات وتفسير الفحص", "Clinical Interpretation Notes", false, 6,
                     "Interpretation", "", Json::object()),
    };
    definition.changeLog = {systemEntry("إنشاء مسودة الفحص الأولية", "Initial test definition draft created", now)};
    return definition;
}

}  // namespace nuvra::lab
