#include "sandbox/laboratory/laboratory_runtime_schemas.h"

#include "platform/common/numbers.h"

#include <QLocale>

#include <algorithm>

namespace nuvra::sandbox::laboratory {

namespace {

Json variable(const char* name) { return {{"type", "variable"}, {"name", name}}; }
Json constant(const char* value) { return {{"type", "constant"}, {"value", value}}; }
Json binary(const char* op, Json left, Json right) {
    return {{"type", "binary"}, {"op", op}, {"left", std::move(left)}, {"right", std::move(right)}};
}

Json field(const char* code, const char* en, const char* ar, const char* role, const char* unit, int order) {
    Json f{{"field_code", code}, {"name_en", en}, {"name_ar", ar}, {"field_role", role}, {"display_order", order}};
    if (unit) f["unit"] = unit;
    return f;
}

Json formula(const char* target, const char* text, Json tree, int precision) {
    return {{"target_field_code", target},
            {"expression_str", text},
            {"compiled_ast", {{"ast_version", 1}, {"expression", text}, {"root", std::move(tree)}}},
            {"precision", precision}};
}

// A concrete cube: measured mass, dimensions and load; area and strength
// calculated; strength against a range and the failure mode against a list.
Json cubeSchema() {
    const Json fields = Json::array({
        field("mass_g", "Mass (g)", "الكتلة (g)", "INPUT", "g", 1),
        field("length_mm", "Length (mm)", "الطول (mm)", "INPUT", "mm", 2),
        field("width_mm", "Width (mm)", "العرض (mm)", "INPUT", "mm", 3),
        field("load_kn", "Failure load (kN)", "حمل الكسر (kN)", "INPUT", "kN", 4),
        field("area_mm2", "Loaded area", "المساحة المحمّلة", "CALCULATED", "mm2", 5),
        field("strength_mpa", "Compressive strength", "مقاومة الضغط", "CALCULATED", "MPa", 6),
        field("failure_mode", "Failure mode", "نمط الكسر", "INPUT", nullptr, 7),
    });
    const Json formulas = Json::array({
        formula("area_mm2", "[length_mm] * [width_mm]", binary("multiply", variable("length_mm"), variable("width_mm")), 2),
        formula("strength_mpa", "[load_kn] * 1000 / [area_mm2]",
                binary("divide", binary("multiply", variable("load_kn"), constant("1000")), variable("area_mm2")), 1),
    });
    const Json rules = Json::array({
        {{"target_field_code", "strength_mpa"},
         {"evaluation_type", "RANGE"},
         {"min_value", "25"},
         {"max_value", "60"},
         {"unit", "MPa"}},
        {{"target_field_code", "failure_mode"},
         {"evaluation_type", "CATEGORICAL"},
         {"pass_values", {"SATISFACTORY"}},
         {"fail_values", {"UNSATISFACTORY"}}},
    });
    return {{"fields", fields}, {"formulas", formulas}, {"reference_rules", rules}};
}

Json slumpSchema() {
    return {{"fields", Json::array({field("slump_mm", "Slump (mm)", "الهبوط (mm)", "INPUT", "mm", 1)})},
            {"formulas", Json::array()},
            {"reference_rules", Json::array({{{"target_field_code", "slump_mm"},
                                              {"evaluation_type", "RANGE"},
                                              {"min_value", "50"},
                                              {"max_value", "150"},
                                              {"unit", "mm"}}})}};
}

Json gradingSchema() {
    return {
        {"fields", Json::array({field("passing_pct", "Passing [%]", "المار [%]", "INPUT", nullptr, 1),
                                field("fineness", "Fineness modulus", "معامل النعومة", "INPUT", nullptr, 2)})},
        {"formulas", Json::array()},
        {"reference_rules",
         Json::array(
             {{{"target_field_code", "passing_pct"}, {"evaluation_type", "RANGE"}, {"min_value", "90"}, {"max_value", "100"}}})}};
}

int severity(const QString& outcome) {
    static const QStringList order{"CRITICAL_LOW", "CRITICAL_HIGH", "FAIL", "LOW", "HIGH", "INCONCLUSIVE", "PASS"};
    const int index = int(order.indexOf(outcome));
    return index < 0 ? int(order.size()) : index;
}

std::optional<double> bound(const Json& rule, const char* key) {
    const Json* member = findMember(rule, key);
    return member && member->is_string() ? parseFiniteDecimal(QString::fromStdString(member->get<std::string>())) : std::nullopt;
}

bool listed(const Json& rule, const char* key, const QString& upper) {
    for (const QString& entry : readStringList(rule, key)) {
        if (entry.trimmed().toUpper() == upper) return true;
    }
    return false;
}

std::optional<QString> ruleOutcome(const Json& rule, const QString& text, std::optional<double> number) {
    const QString type = readString(rule, "evaluation_type", QStringLiteral("RANGE")).toUpper();
    if (type == QLatin1String("RANGE")) {
        const auto min = bound(rule, "min_value");
        const auto max = bound(rule, "max_value");
        if (!min && !max) return std::nullopt;
        if (!number) return QStringLiteral("INCONCLUSIVE");
        if (min && *number < *min) return QStringLiteral("LOW");
        if (max && *number > *max) return QStringLiteral("HIGH");
        return QStringLiteral("PASS");
    }
    if (type == QLatin1String("ENUM_MATCH") || type == QLatin1String("CATEGORICAL")) {
        const QString upper = text.toUpper();
        if (listed(rule, "pass_values", upper)) return QStringLiteral("PASS");
        if (listed(rule, "fail_values", upper)) return QStringLiteral("FAIL");
        if (!readStringList(rule, "pass_values").isEmpty() || !readStringList(rule, "fail_values").isEmpty()) {
            return QStringLiteral("INCONCLUSIVE");
        }
    }
    return std::nullopt;
}

}  // namespace

static Json abrasionSchema() {
    return {{"fields", Json::array({field("loss_pct", "Mass loss (%)", "فقد الكتلة (%)", "INPUT", nullptr, 1)})},
            {"formulas", Json::array()},
            {"reference_rules",
             Json::array({{{"target_field_code", "loss_pct"}, {"evaluation_type", "RANGE"}, {"max_value", "40"}}})}};
}

std::optional<Json> runtimeSchemaFor(const QString& testDefinitionCode) {
    static const QStringList strength{"CONC-CUBE", "CONC-CURE", "CORE-STR"};
    static const QStringList grading{"AGG-GRAD", "SIEVE"};
    if (strength.contains(testDefinitionCode)) return cubeSchema();
    if (grading.contains(testDefinitionCode)) return gradingSchema();
    if (testDefinitionCode == QLatin1String("SLUMP")) return slumpSchema();
    if (testDefinitionCode == QLatin1String("ABRASION")) return abrasionSchema();
    return std::nullopt;
}

// Bounds travel as text in reference rules; the catalogue keeps them as numbers.
static Json boundText(const Json& value) {
    if (value.is_number()) return toStdString(QString::number(value.get<double>(), 'g', QLocale::FloatingPointShortest));
    return value.is_string() ? value : Json(nullptr);
}

std::optional<Json> catalogueRuntimeSchema(const Json& version) {
    Json parameters = readArray(version, "parameters");
    if (parameters.empty()) return std::nullopt;
    std::stable_sort(parameters.begin(), parameters.end(),
                     [](const Json& a, const Json& b) { return a.value("display_order", 0) < b.value("display_order", 0); });
    Json fields = Json::array();
    Json rules = Json::array();
    int order = 0;
    for (const Json& parameter : parameters) {
        const Json code = parameter.value("code", Json(""));
        Json input{{"field_code", code},
                   {"name_en", parameter.value("name_en", Json(""))},
                   {"name_ar", parameter.value("name_ar", Json(""))},
                   {"field_role", "INPUT"},
                   {"display_order", ++order}};
        if (!readString(parameter, "unit_code").isEmpty()) input["unit"] = parameter.at("unit_code");
        fields.push_back(std::move(input));
        for (const Json& rule : readArray(parameter, "evaluation_rules")) {
            Json reference{{"target_field_code", code}, {"evaluation_type", rule.value("evaluation_type", Json("RANGE"))}};
            for (const char* key : {"min_value", "max_value"}) {
                if (const Json bound = boundText(rule.value(key, Json(nullptr))); !bound.is_null()) reference[key] = bound;
            }
            if (!readString(parameter, "unit_code").isEmpty()) reference["unit"] = parameter.at("unit_code");
            rules.push_back(std::move(reference));
        }
    }
    return Json{{"fields", fields}, {"formulas", Json::array()}, {"reference_rules", rules}};
}

QString automaticEvaluation(const Json& referenceRules, const QString& fieldCode, const Json& value) {
    QString text = value.is_number()   ? QString::number(value.get<double>(), 'g', 17)
                   : value.is_string() ? QString::fromStdString(value.get<std::string>())
                                       : QString();
    text = text.trimmed();
    if (text.isEmpty()) return QStringLiteral("EXPECTED");
    QString pointed = text;
    const std::optional<double> number = parseFiniteDecimal(pointed.replace(QLatin1Char(','), QLatin1Char('.')));
    std::optional<QString> kept;
    for (const Json& rule : referenceRules) {
        if (readString(rule, "target_field_code").compare(fieldCode, Qt::CaseInsensitive) != 0) continue;
        const auto outcome = ruleOutcome(rule, text, number);
        if (outcome && (!kept || severity(*outcome) < severity(*kept))) kept = outcome;
    }
    return kept.value_or(QStringLiteral("EXPECTED"));
}

}  // namespace nuvra::sandbox::laboratory
