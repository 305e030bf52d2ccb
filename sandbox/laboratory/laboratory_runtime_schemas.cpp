/*
 * Supplies the runtime schema of a test, made of fields, formulas and reference rules, and judges
 * measured values against those rules. A schema comes either from a small set built here by
 * definition code or from a catalogue version whose parameters, formulas and rules are converted
 * to the same shape. Both sources write range bounds as text, because the evaluation ignores a
 * bound that is a number. The evaluation runs each rule of a field separately and keeps the most
 * severe outcome.
 */
#include "sandbox/laboratory/laboratory_runtime_schemas.h"

#include "platform/common/numbers.h"

#include <QLocale>

#include <algorithm>

namespace nuvra::sandbox::laboratory {

namespace {

// The three helpers here build the nodes of a formula tree. Constants are kept as text, like the
// bounds of the rules.
Json variable(const char* name) { return {{"type", "variable"}, {"name", name}}; }
Json constant(const char* value) { return {{"type", "constant"}, {"value", value}}; }
Json binary(const char* op, Json left, Json right) {
    return {{"type", "binary"}, {"op", op}, {"left", std::move(left)}, {"right", std::move(right)}};
}

// A null unit leaves the "unit" key out altogether, as for the failure mode, which is a word and
// not a quantity.
Json field(const char* code, const char* en, const char* ar, const char* role, const char* unit, int order) {
    Json f{{"field_code", code}, {"name_en", en}, {"name_ar", ar}, {"field_role", role}, {"display_order", order}};
    if (unit) f["unit"] = unit;
    return f;
}

// The text and the tree are given separately and nothing here derives one from the other, so a
// change to a formula has to be made in both. The text is stored twice, beside the tree and inside
// it.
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
    // The strength uses the area, itself a calculated field, so the area has to be known first.
    // With 150 mm sides the area is 22500 mm2, and a load of 700 kN gives 700 * 1000 / 22500,
    // about 31.1 MPa; the factor 1000 turns kN into N.
    const Json formulas = Json::array({
        formula("area_mm2", "[length_mm] * [width_mm]", binary("multiply", variable("length_mm"), variable("width_mm")), 2),
        formula("strength_mpa", "[load_kn] * 1000 / [area_mm2]",
                binary("divide", binary("multiply", variable("load_kn"), constant("1000")), variable("area_mm2")), 1),
    });
    // Fields without a rule, such as the mass or the load, are evaluated as EXPECTED whatever
    // their value.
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
    // The explicit Json::array keeps a list of one element a list; bare braces could be read by
    // the JSON library as something else.
    return {{"fields", Json::array({field("slump_mm", "Slump (mm)", "الهبوط (mm)", "INPUT", "mm", 1)})},
            {"formulas", Json::array()},
            {"reference_rules", Json::array({{{"target_field_code", "slump_mm"},
                                              {"evaluation_type", "RANGE"},
                                              {"min_value", "50"},
                                              {"max_value", "150"},
                                              {"unit", "mm"}}})}};
}

Json gradingSchema() {
    // Only the passing percentage has a rule here; the fineness modulus is recorded without being
    // judged.
    return {
        {"fields", Json::array({field("passing_pct", "Passing [%]", "المار [%]", "INPUT", nullptr, 1),
                                field("fineness", "Fineness modulus", "معامل النعومة", "INPUT", nullptr, 2)})},
        {"formulas", Json::array()},
        {"reference_rules",
         Json::array(
             {{{"target_field_code", "passing_pct"}, {"evaluation_type", "RANGE"}, {"min_value", "90"}, {"max_value", "100"}}})}};
}

// Rank of an outcome, where a lower number is more severe: FAIL is 2, LOW is 3 and PASS is 6. A
// name that is not on the list ranks 7, behind PASS, so it cannot displace a known outcome.
int severity(const QString& outcome) {
    static const QStringList order{"CRITICAL_LOW", "CRITICAL_HIGH", "FAIL", "LOW", "HIGH", "INCONCLUSIVE", "PASS"};
    const int index = int(order.indexOf(outcome));
    return index < 0 ? int(order.size()) : index;
}

// Reads a bound given as text. A missing bound, a number or text that does not parse all count as
// no bound, leaving that side of the range open.
std::optional<double> bound(const Json& rule, const char* key) {
    const Json* member = findMember(rule, key);
    return member && member->is_string() ? parseFiniteDecimal(QString::fromStdString(member->get<std::string>())) : std::nullopt;
}

// The caller passes the value already in upper case; the entries are trimmed and raised here, so
// letter case never decides a match.
bool listed(const Json& rule, const char* key, const QString& upper) {
    for (const QString& entry : readStringList(rule, key)) {
        if (entry.trimmed().toUpper() == upper) return true;
    }
    return false;
}

// No value means the rule has nothing to say, which is different from INCONCLUSIVE, where the rule
// applies but cannot judge the input. The caller skips the first and ranks the second.
std::optional<QString> ruleOutcome(const Json& rule, const QString& text, std::optional<double> number) {
    const QString type = readString(rule, "evaluation_type", QStringLiteral("RANGE")).toUpper();
    if (type == QLatin1String("RANGE")) {
        const auto min = bound(rule, "min_value");
        const auto max = bound(rule, "max_value");
        // Checked before the number, so that a range without bounds does not make a text value
        // INCONCLUSIVE.
        if (!min && !max) return std::nullopt;
        if (!number) return QStringLiteral("INCONCLUSIVE");
        // Strict comparisons make both bounds inclusive: with 25 to 60, the values 25 and 60 pass,
        // 24.9 is LOW and 61 is HIGH.
        if (min && *number < *min) return QStringLiteral("LOW");
        if (max && *number > *max) return QStringLiteral("HIGH");
        return QStringLiteral("PASS");
    }
    if (type == QLatin1String("ENUM_MATCH") || type == QLatin1String("CATEGORICAL")) {
        const QString upper = text.toUpper();
        if (listed(rule, "pass_values", upper)) return QStringLiteral("PASS");
        if (listed(rule, "fail_values", upper)) return QStringLiteral("FAIL");
        // A value on neither list is INCONCLUSIVE only if the rule lists something. With both
        // lists empty the rule does not apply.
        if (!readStringList(rule, "pass_values").isEmpty() || !readStringList(rule, "fail_values").isEmpty()) {
            return QStringLiteral("INCONCLUSIVE");
        }
    }
    return std::nullopt;
}

}  // namespace

// The range has an upper bound alone, so 40 passes, 41 is HIGH and no number can be LOW.
static Json abrasionSchema() {
    return {{"fields", Json::array({field("loss_pct", "Mass loss (%)", "فقد الكتلة (%)", "INPUT", nullptr, 1)})},
            {"formulas", Json::array()},
            {"reference_rules",
             Json::array({{{"target_field_code", "loss_pct"}, {"evaluation_type", "RANGE"}, {"max_value", "40"}}})}};
}

// Codes are compared exactly, including letter case. Several codes share one schema, so a change
// to the cube schema reaches all three strength tests.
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
    // The shortest text that reads back as the same double, so 25.0 becomes "25" and 0.1 stays
    // "0.1" without a tail of digits. Anything but a number or text becomes null, which tells the
    // caller to drop the bound.
    if (value.is_number()) return toStdString(QString::number(value.get<double>(), 'g', QLocale::FloatingPointShortest));
    return value.is_string() ? value : Json(nullptr);
}

// A rule as the version wrote it, its bounds as text; a qualitative rule's
// expected value passes along with its acceptable ones.
static Json runtimeRule(Json rule, const Json& code, const Json& unit) {
    // Null marks an entry that is not a rule, and both callers skip it. The rule arrives by value,
    // so the edits below leave the version's own document alone.
    if (!rule.is_object()) return Json();
    // A target the rule names itself wins over the one handed in by the caller.
    if (!rule.contains("target_field_code") || readString(rule, "target_field_code").isEmpty()) rule["target_field_code"] = code;
    for (const char* key : {"min_value", "max_value"}) {
        if (!rule.contains(key)) continue;
        const Json bound = boundText(rule.at(key));
        if (bound.is_null()) {
            rule.erase(key);
        } else {
            rule[key] = bound;
        }
    }
    const QString expected = readString(rule, "expected_text").trimmed();
    if (!expected.isEmpty()) {
        QStringList passing = readStringList(rule, "pass_values");
        // Put in front only if the list does not hold it in some letter case already, so
        // ["negative"] with the expected text "NEGATIVE" stays one entry.
        if (!passing.contains(expected, Qt::CaseInsensitive)) passing.prepend(expected);
        rule["pass_values"] = Json::array();
        for (const QString& value : passing) rule["pass_values"].push_back(toStdString(value));
    }
    // The parameter's unit fills a gap and never replaces the rule's own unit.
    if (!rule.contains("unit") && unit.is_string() && !unit.get<std::string>().empty()) rule["unit"] = unit;
    return rule;
}

// The version's formulas by target: its configuration's list as the builder wrote it.
static Json formulasOf(const Json& configuration) {
    Json formulas = Json::array();
    for (const Json& formula : readArray(configuration, "formulas")) {
        const QString target = readString(formula, "target_field_code");
        // "expression" is read first and "expression_str" is the fallback; the runtime schema
        // always uses the second name.
        const QString text = readString(formula, "expression", readString(formula, "expression_str"));
        // A formula without a target or without text could not be used by any field, so it is left
        // out.
        if (target.isEmpty() || text.trimmed().isEmpty()) continue;
        formulas.push_back({{"target_field_code", toStdString(target)},
                            {"expression_str", toStdString(text)},
                            {"precision", formula.value("precision", Json(2))}});
    }
    return formulas;
}

// Converts a version in two passes: the parameters give the fields, and the rules come either from
// the parameters or from the configuration, never from both.
std::optional<Json> catalogueRuntimeSchema(const Json& version) {
    Json parameters = readArray(version, "parameters");
    if (parameters.empty()) return std::nullopt;
    // Stable, so parameters with the same order, or with none and so counted as 0, keep the
    // sequence in which the version lists them.
    std::stable_sort(parameters.begin(), parameters.end(),
                     [](const Json& a, const Json& b) { return a.value("display_order", 0) < b.value("display_order", 0); });
    const Json configuration = version.value("configuration", Json::object());
    const Json formulas = formulasOf(configuration);
    // Lets a formula make its target a calculated field even if the parameter's value type does
    // not say so.
    const auto calculated = [&formulas](const QString& code) {
        for (const Json& formula : formulas) {
            if (readString(formula, "target_field_code").compare(code, Qt::CaseInsensitive) == 0) return true;
        }
        return false;
    };
    // The builder's own rules stand whole in the configuration; a version
    // without them has its rules on the parameters.
    const Json configured = readArray(configuration, "reference_rules");
    Json fields = Json::array();
    Json rules = Json::array();
    int order = 0;
    for (const Json& parameter : parameters) {
        const Json code = parameter.value("code", Json(""));
        const Json unit = parameter.value("unit_code", Json(nullptr));
        const bool isCalculated = readString(parameter, "value_type").toUpper() == QLatin1String("CALCULATED") ||
                                  calculated(readString(parameter, "code"));
        // The order is counted afresh, so parameters at 10, 20 and 30 become fields 1, 2 and 3.
        Json field{{"field_code", code},
                   {"name_en", parameter.value("name_en", Json(""))},
                   {"name_ar", parameter.value("name_ar", Json(""))},
                   {"field_role", isCalculated ? "CALCULATED" : "INPUT"},
                   {"display_order", ++order}};
        if (!readString(parameter, "unit_code").isEmpty()) field["unit"] = unit;
        fields.push_back(std::move(field));
        // With rules in the configuration, those on the parameters are ignored; otherwise a rule
        // written in both places would appear twice.
        if (!configured.empty()) continue;
        for (const Json& rule : readArray(parameter, "evaluation_rules")) {
            if (Json whole = runtimeRule(rule, code, unit); !whole.is_null()) rules.push_back(std::move(whole));
        }
    }
    for (const Json& rule : configured) {
        const QString target = readString(rule, "target_field_code");
        Json unit = nullptr;
        // Finds the unit for a rule through the parameter it targets. A rule whose target matches
        // no parameter is still kept, just without a unit from here.
        for (const Json& parameter : parameters) {
            if (readString(parameter, "code").compare(target, Qt::CaseInsensitive) == 0) {
                unit = parameter.value("unit_code", Json(nullptr));
            }
        }
        if (Json whole = runtimeRule(rule, Json(toStdString(target)), unit); !whole.is_null()) rules.push_back(std::move(whole));
    }
    return Json{{"fields", fields}, {"formulas", formulas}, {"reference_rules", rules}};
}

QString automaticEvaluation(const Json& referenceRules, const QString& fieldCode, const Json& value) {
    // Seventeen significant digits let a double survive the way through text unchanged, so a value
    // on a bound is still on it after parsing. Null, booleans and structures become empty text and
    // so end as EXPECTED.
    QString text = value.is_number()   ? QString::number(value.get<double>(), 'g', 17)
                   : value.is_string() ? QString::fromStdString(value.get<std::string>())
                                       : QString();
    text = text.trimmed();
    if (text.isEmpty()) return QStringLiteral("EXPECTED");
    QString pointed = text;
    // The comma is replaced in a copy: "30,5" is judged as 30.5 by a range, while list rules still
    // see the text as entered.
    const std::optional<double> number = parseFiniteDecimal(pointed.replace(QLatin1Char(','), QLatin1Char('.')));
    std::optional<QString> kept;
    for (const Json& rule : referenceRules) {
        if (readString(rule, "target_field_code").compare(fieldCode, Qt::CaseInsensitive) != 0) continue;
        const auto outcome = ruleOutcome(rule, text, number);
        // Replaced only by a strictly more severe outcome, so PASS followed by LOW gives LOW, and
        // a later PASS does not soften it.
        if (outcome && (!kept || severity(*outcome) < severity(*kept))) kept = outcome;
    }
    return kept.value_or(QStringLiteral("EXPECTED"));
}

}  // namespace nuvra::sandbox::laboratory
