/*
 * Assembles a complete blood count definition as JSON and has DynamicDefinitionDTO::fromJson()
 * read it, so the result has the shape the reader gives. The helpers build one field, one formula
 * or one range each; demoDefinition() puts them under the keys of the document and adds the change
 * log to the finished object. The only input is `now`, so equal times give equal content.
 */
#include "platform/dynamic_builder/presentation/demo_definition.h"

#include "platform/dynamic_builder/formula/formula_definition.h"
#include "platform/dynamic_builder/formula/formula_parser.h"
#include "platform/dynamic_builder/models/capabilities/attachments_capability_dto.h"

namespace nuvra::dynamic_builder {

namespace {

// Every field made here is required. The names go into the JSON as the bytes of the literal, which
// lets the Arabic ones through unchanged.
Json field(const char* code, const char* nameEn, const char* nameAr, const char* type, const char* unit, int order,
           Json range = Json::object()) {
    return Json{{"field_code", code}, {"name_en", nameEn},      {"name_ar", nameAr},   {"data_type", type},
                {"unit", unit},       {"display_order", order}, {"is_required", true}, {"reference_range", std::move(range)}};
}

// The texts pass through fromLatin1(), so they must stay within Latin-1; Arabic text would be
// garbled here. `dependencies` is given by hand and has to name the same codes as the brackets in
// `expression`.
FormulaDefinitionDTO demoFormula(const char* target, const char* expression, QStringList dependencies, const char* unit,
                                 const char* description) {
    FormulaDefinitionDTO formula;
    formula.targetFieldCode = QString::fromLatin1(target);
    formula.expressionAst = FormulaParser::parse(QString::fromLatin1(expression));
    formula.dependencies = std::move(dependencies);
    formula.unit = QString::fromLatin1(unit);
    formula.description = QString::fromLatin1(description);
    return formula;
}

Json range(const char* id, const char* target, double low, double high, Json critical = Json::object()) {
    Json json{{"id", id}, {"target_field_code", target}, {"range_type", "NUMERIC"}, {"normal_low", low}, {"normal_high", high}};
    // Merges the optional critical limits into the same object and would overwrite equal keys; the
    // empty default changes nothing. For HGB the limits then read 7.0, 12.0, 17.5 and 20.0 in
    // rising order.
    json.update(critical);
    return json;
}

}  // namespace

DynamicDefinitionDTO demoDefinition(const QDateTime& now) {
    Json fields = Json::array({
        field("HGB", "Hemoglobin", "الهيموغلوبين", "DECIMAL", "g/dL", 1, Json{{"min", 12.0}, {"max", 17.5}}),
        field("HCT", "Hematocrit", "الهيماتوكريت", "DECIMAL", "%", 2, Json{{"min", 36.0}, {"max", 52.0}}),
        field("RBC", "Red blood cells", "كريات الدم الحمراء", "DECIMAL", "10^12/L", 3, Json{{"min", 4.2}, {"max", 6.1}}),
        field("MCV", "Mean corpuscular volume", "متوسط حجم الكرية", "DECIMAL", "fL", 4, Json{{"min", 80.0}, {"max", 100.0}}),
    });
    // A hematocrit of 41 and 5 red cells give 41 * 10 / 5 = 82 fL, inside the MCV field's range of
    // 80 to 100.
    const FormulaDefinitionDTO mcv = demoFormula("MCV", "[HCT] * 10 / [RBC]", {QStringLiteral("HCT"), QStringLiteral("RBC")},
                                                 "fL", "Mean corpuscular volume from hematocrit and red cells");
    // A hemoglobin of 14 and a hematocrit of 42 give 14 * 100 / 42, about 33.3 g/dL.
    const FormulaDefinitionDTO mchc = demoFormula("MCHC", "[HGB] * 100 / [HCT]", {QStringLiteral("HGB"), QStringLiteral("HCT")},
                                                  "g/dL", "Mean corpuscular hemoglobin concentration");
    // The normal limits repeat the min and max of the HGB, HCT and RBC fields above, so a change
    // to one place needs the same change in the other.
    Json ranges = Json::array({
        range("range-hgb", "HGB", 12.0, 17.5, Json{{"critical_low", 7.0}, {"critical_high", 20.0}}),
        range("range-hct", "HCT", 36.0, 52.0),
        range("range-rbc", "RBC", 4.2, 6.1),
    });
    // withAddedRequirement() returns the extended capability, the same call the attachments panel
    // makes for its add button.
    AttachmentsCapabilityDTO attachments = AttachmentsCapabilityDTO{}.withAddedRequirement();
    // The attachments entry uses the class's own key constant, which is also the key
    // DynamicAttachmentsPanel looks up.
    Json capabilities{{"formulas", Json::array({mcv.toJson(), mchc.toJson()})},
                      {"test_results", Json{{"reference_ranges", std::move(ranges)}}},
                      {AttachmentsCapabilityDTO::kCapabilityKey, attachments.toJson()}};

    ChangeLogEntryDTO created;
    created.version = QStringLiteral("1.0");
    created.summaryAr = QStringLiteral("إنشاء مسودة تعريف جديد");
    created.summaryEn = QStringLiteral("New definition draft created");
    created.authorName = QStringLiteral("Laboratory administrator");
    created.timestamp = now;

    // The id is fixed, so two demo definitions count as the same one wherever ids are compared; a
    // test that needs a second draft has to change it.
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
    // Set after reading, because the JSON above carries no change log; it replaces whatever the
    // reader left there with this single entry.
    definition.changeLog = {created};
    return definition;
}

}  // namespace nuvra::dynamic_builder
