#include "platform/dynamic_builder/presentation/demo_definition.h"

#include "platform/dynamic_builder/formula/formula_definition.h"
#include "platform/dynamic_builder/formula/formula_parser.h"
#include "platform/dynamic_builder/models/capabilities/attachments_capability_dto.h"

namespace nuvra::dynamic_builder {

namespace {

Json field(const char* code, const char* nameEn, const char* nameAr, const char* type, const char* unit, int order,
           Json range = Json::object()) {
    return Json{{"field_code", code}, {"name_en", nameEn},      {"name_ar", nameAr},   {"data_type", type},
                {"unit", unit},       {"display_order", order}, {"is_required", true}, {"reference_range", std::move(range)}};
}

}  // namespace

DynamicDefinitionDTO demoDefinition(const QDateTime& now) {
    Json fields = Json::array({
        field("HGB", "Hemoglobin", "الهيموغلوبين", "DECIMAL", "g/dL", 1, Json{{"min", 12.0}, {"max", 17.5}}),
        field("HCT", "Hematocrit", "الهيماتوكريت", "DECIMAL", "%", 2, Json{{"min", 36.0}, {"max", 52.0}}),
        field("RBC", "Red blood cells", "كريات الدم الحمراء", "DECIMAL", "10^12/L", 3, Json{{"min", 4.2}, {"max", 6.1}}),
        field("MCV", "Mean corpuscular volume", "متوسط حجم الكرية", "DECIMAL", "fL", 4, Json{{"min", 80.0}, {"max", 100.0}}),
    });
    FormulaDefinitionDTO mcv;
    mcv.targetFieldCode = QStringLiteral("MCV");
    mcv.expressionAst = FormulaParser::parse(QStringLiteral("[HCT] * 10 / [RBC]"));
    mcv.dependencies = {QStringLiteral("HCT"), QStringLiteral("RBC")};
    mcv.unit = QStringLiteral("fL");
    mcv.description = QStringLiteral("Mean corpuscular volume from hematocrit and red cells");

    AttachmentsCapabilityDTO attachments = AttachmentsCapabilityDTO{}.withAddedRequirement();
    Json capabilities{{"formulas", Json::array({mcv.toJson()})},
                      {AttachmentsCapabilityDTO::kCapabilityKey, attachments.toJson()}};

    ChangeLogEntryDTO created;
    created.version = QStringLiteral("1.0");
    created.summaryAr = QStringLiteral("إنشاء مسودة تعريف جديد");
    created.summaryEn = QStringLiteral("New definition draft created");
    created.authorName = QStringLiteral("Laboratory administrator");
    created.timestamp = now;

    Json json{{"id", "demo-cbc"},
              {"definition_code", "CBC"},
              {"definition_version", 1},
              {"definition_type", "LAB_TEST"},
              {"scope", "FACILITY"},
              {"name_ar", "تعداد الدم الكامل"},
              {"name_en", "Complete Blood Count"},
              {"category", "Hematology"},
              {"description", "Routine blood panel with derived indices"},
              {"status", "DRAFT"},
              {"fields", std::move(fields)},
              {"capabilities_data", std::move(capabilities)},
              {"metadata", Json{{"requirements", "Fasting is not required"}}}};
    DynamicDefinitionDTO definition = DynamicDefinitionDTO::fromJson(json, now);
    definition.changeLog = {created};
    return definition;
}

}  // namespace nuvra::dynamic_builder
