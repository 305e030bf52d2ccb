/*
 * Checks the capability plugins from outside: first the registered list with its keys, titles and
 * icons, then what validate returns for methodology, turnaround and formula data. The tests wrap a
 * JSON text in a definition through withCapabilities, call validate and compare the returned list
 * with the expected one, so the number and order of the issues count as well as their content.
 * Malformed capability data is part of the input on purpose, since validate has to cope with
 * values of a wrong shape.
 */
#include "platform/dynamic_builder/capabilities/builder_capability_plugins.h"
#include "platform/dynamic_builder/capabilities/formula_capability_plugin.h"
#include "platform/dynamic_builder/capabilities/methodology_capability_plugin.h"
#include "platform/dynamic_builder/capabilities/turnaround_capability_plugin.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {

// GoogleTest finds this printer by argument-dependent lookup, which does not look into unnamed
// namespaces, so it has to stay outside the one below. An absent optional prints as "-", which
// keeps it apart from an empty text in a failure message.
void PrintTo(const DefinitionValidationIssue& issue, std::ostream* os) {
    *os << (issue.severity == ValidationIssueSeverity::error ? "error " : "warning ") << issue.message.toStdString()
        << " path=" << issue.fieldPath.value_or(QStringLiteral("-")).toStdString()
        << " tab=" << issue.tab.value_or(QStringLiteral("-")).toStdString()
        << " code=" << issue.code.value_or(QStringLiteral("-")).toStdString();
}

namespace {

// Json::parse throws on malformed text, so a typo in a case ends the test with an exception
// instead of a misleading comparison. The field codes become fields with only their code set.
DynamicDefinitionDTO withCapabilities(const char* json, QStringList fieldCodes = {}) {
    DynamicDefinitionDTO definition;
    definition.capabilitiesData = Json::parse(json);
    for (const QString& code : fieldCodes) {
        DynamicFieldDefinitionDTO field;
        field.fieldCode = code;
        definition.fields.push_back(field);
    }
    return definition;
}

// The braces fill the issue by position, and path, tab and code share one type. Swapping two of
// them would still compile and put the text in the wrong member.
DefinitionValidationIssue issue(const QString& message, ValidationIssueSeverity severity, std::optional<QString> path,
                                std::optional<QString> tab = std::nullopt, std::optional<QString> code = std::nullopt) {
    return {message, severity, std::move(path), std::move(tab), std::move(code)};
}

// The order is part of the contract checked here, and the lines at the end of the test rely on it
// when they pick plugins by index.
TEST(BuilderCapabilityPlugins, ListsTheFivePluginsInOrder) {
    struct Expected {
        const char* key;
        const char* title;
        const char* icon;
    };
    const Expected expected[] = {
        {"test_results", "tabResultsAndInterpretation", "biotech"},
        {"methodology", "tabMethodology", "science"},
        {"formulas", "tabCalculatedFormulas", "calculate"},
        {"lifecycle_reminders", "tabMilestonesAndReminders", "alarm_on"},
        {"turnaround", "tabTurnaround", "timer"},
    };
    const auto& plugins = builderCapabilityPlugins();
    // ASSERT ends the test on a wrong size, before the loop could index past the end of expected.
    ASSERT_EQ(plugins.size(), std::size(expected));
    for (qsizetype i = 0; i < plugins.size(); ++i) {
        EXPECT_EQ(plugins[i]->capabilityKey(), QString::fromLatin1(expected[i].key));
        EXPECT_EQ(plugins[i]->tabTitleKey(), QString::fromLatin1(expected[i].title));
        EXPECT_EQ(plugins[i]->icon().name, QString::fromLatin1(expected[i].icon));
    }
    // Plugins without checks of their own report nothing, whatever they hold.
    const DynamicDefinitionDTO anything = withCapabilities(R"({"test_results":[1],"lifecycle_reminders":"x"})");
    // Index 0 is test_results and index 3 is lifecycle_reminders, the two keys that were given
    // values above.
    EXPECT_TRUE(plugins[0]->validate(anything).isEmpty());
    EXPECT_TRUE(plugins[3]->validate(anything).isEmpty());
}

TEST(MethodologyCapabilityPlugin, ReportsMethodFindingsInOrder) {
    const MethodologyCapabilityPlugin plugin;
    const auto error = ValidationIssueSeverity::error;
    const auto warning = ValidationIssueSeverity::warning;
    // Ten entries give six findings. The two-space code is both blank and an unexplained override,
    // and the third entry is both a repeat and an unexplained override, which makes four. The
    // later exact "ASTM C39" and the override of "X" add one each. "astm c39" and "ASTM C39 " pass
    // because codes are compared exactly, the plain string is ignored, and the empty override of
    // "EN 12390" needs no justification.
    const DynamicDefinitionDTO definition = withCapabilities(R"({"methodology":{"methods":[
        {"code":"ASTM C39"},
        {"code":"  ", "unit_override":"psi"},
        {"code":"ASTM C39", "unit_override":"psi", "unit_override_justification":""},
        {"code":"astm c39"},
        {"code":"ASTM C39 "},
        "not an object",
        {"code":"BS 1881", "unit_override":"kN", "unit_override_justification":"customer"},
        {"code":"ASTM C39"},
        {"code":"EN 12390", "unit_override":"", "unit_override_justification":null},
        {"code":"X", "unit_override":"MPa", "unit_override_justification":null}
    ]}})");
    // Within one method the finding about its code comes before the one about its override. The
    // quoted blank code keeps its two spaces.
    const QList<DefinitionValidationIssue> expected = {
        issue(QStringLiteral("Method code must be specified for all registered methods"), error, QStringLiteral("method.code")),
        issue(QStringLiteral("Unit override justification is required for method \"  \""), warning,
              QStringLiteral("method.unitOverrideJustification")),
        issue(QStringLiteral("Method code \"ASTM C39\" is duplicated"), error, QStringLiteral("method.code")),
        issue(QStringLiteral("Unit override justification is required for method \"ASTM C39\""), warning,
              QStringLiteral("method.unitOverrideJustification")),
        issue(QStringLiteral("Method code \"ASTM C39\" is duplicated"), error, QStringLiteral("method.code")),
        issue(QStringLiteral("Unit override justification is required for method \"X\""), warning,
              QStringLiteral("method.unitOverrideJustification")),
    };
    EXPECT_EQ(plugin.validate(definition), expected);

    // A missing entry, a list in place of the object and an object in place of the method list all
    // count as having no methods.
    for (const char* json : {R"({})", R"({"methodology":[]})", R"({"methodology":{"methods":{}}})", R"({"methodology":{}})"}) {
        EXPECT_TRUE(plugin.validate(withCapabilities(json)).isEmpty()) << json;
    }
}

TEST(TurnaroundCapabilityPlugin, AcceptsOnlyPositiveWholeValuesWithKnownUnits) {
    const TurnaroundCapabilityPlugin plugin;
    struct Case {
        const char* json;
        bool finding;
    };
    // An entry that is not an object gives no finding, but an empty object does, since value and
    // unit are then both missing. Units match in any letter case. The value 12.0 is refused
    // although it equals 12, because the parser keeps it as a floating-point number and the stored
    // number type counts.
    const Case cases[] = {
        {R"({})", false},
        {R"({"turnaround":"12 HOURS"})", false},
        {R"({"turnaround":{"value":12,"unit":"days"}})", false},
        {R"({"turnaround":{"value":1,"unit":"MINUTES"}})", false},
        {R"({"turnaround":{"value":48,"unit":"Hours"}})", false},
        {R"({"turnaround":{"value":12,"unit":"WEEKS"}})", true},
        {R"({"turnaround":{"value":"12","unit":"DAYS"}})", true},
        {R"({"turnaround":{"value":2.5,"unit":"DAYS"}})", true},
        {R"({"turnaround":{"value":12.0,"unit":"DAYS"}})", true},
        {R"({"turnaround":{"value":0,"unit":"DAYS"}})", true},
        {R"({"turnaround":{"value":-3,"unit":"DAYS"}})", true},
        {R"({"turnaround":{"value":5}})", true},
        {R"({"turnaround":{"unit":"DAYS"}})", true},
        {R"({"turnaround":{}})", true},
    };
    // The same issue is expected for every bad case, so its path names the value even where only
    // the unit is wrong, as with "WEEKS".
    const DefinitionValidationIssue finding =
        issue(QStringLiteral("Turnaround must be a positive whole number with a valid unit"), ValidationIssueSeverity::error,
              QStringLiteral("turnaround.value"));
    for (const auto& c : cases) {
        const auto issues = plugin.validate(withCapabilities(c.json));
        EXPECT_EQ(issues, c.finding ? QList<DefinitionValidationIssue>{finding} : QList<DefinitionValidationIssue>{}) << c.json;
    }
}

TEST(FormulaCapabilityPlugin, TurnsTheFirstOrderingFailureIntoOneIssue) {
    const FormulaCapabilityPlugin plugin;
    // The expected issue has no field path. It is tied to the formulas tab and carries a code, and
    // the text of the ordering failure follows a fixed prefix.
    const auto formulaIssue = [](const QString& text) {
        return QList<DefinitionValidationIssue>{issue(QStringLiteral("خطأ في اعتماديات المعادلات المحسوبة: ") + text,
                                                      ValidationIssueSeverity::error, std::nullopt, QStringLiteral("formulas"),
                                                      QStringLiteral("FORMULA_DEPENDENCY_ERROR"))};
    };
    // Builds the smallest expression, a single field reference: ref("A") gives
    // {"type":"FIELD_REF","value":"A"}. The formula helper below inserts it without quotes, so it
    // is parsed as a nested object and not as text.
    const auto ref = [](const char* code) { return std::string(R"({"type":"FIELD_REF","value":")") + code + "\"}"; };
    const auto formula = [&](const char* target, const std::string& ast) {
        return std::string(R"({"target_field_code":")") + target + R"(","expression_ast":)" + ast + "}";
    };
    const auto capabilities = [](const std::string& list) { return R"({"formulas":[)" + list + "]}"; };

    struct Case {
        const char* name;
        std::string json;
        QStringList fields;
        QList<DefinitionValidationIssue> expected;
    };
    // In the valid chain B needs A and A needs x, yet B is listed first, so stored order need not
    // be computing order. The cycle has no fields at all: A and B are known as formula targets,
    // which is why a cycle is reported and not unknown fields. In the last case the text in
    // "dependencies" makes the formula for T unreadable, so its reference to ghost is never
    // checked.
    const Case cases[] = {
        {"no entry", R"({})", {QStringLiteral("a")}, {}},
        {"not a list", R"({"formulas":{"a":1}})", {}, {}},
        {"empty list", R"({"formulas":[]})", {}, {}},
        {"valid chain", capabilities(formula("B", ref("A")) + "," + formula("A", ref("x"))), {QStringLiteral("x")}, {}},
        {"unknown field",
         capabilities(formula("T", ref("ghost"))),
         {QStringLiteral("x")},
         formulaIssue(QStringLiteral(R"(Formula for "T" references unknown field(s): ghost)"))},
        {"two broken formulas give one issue",
         capabilities(formula("T", ref("p")) + "," + formula("U", ref("q"))),
         {},
         formulaIssue(QStringLiteral(R"(Formula for "T" references unknown field(s): p)"))},
        {"self reference",
         capabilities(formula("T", ref("T"))),
         {QStringLiteral("T")},
         formulaIssue(QStringLiteral(R"(Formula for "T" directly references itself.)"))},
        {"cycle",
         capabilities(formula("A", ref("B")) + "," + formula("B", ref("A"))),
         {},
         formulaIssue(QStringLiteral("Circular dependency detected: A -> B -> A"))},
        {"unreadable elements are skipped",
         capabilities(std::string(R"(7,{"target_field_code":"T","dependencies":"x","expression_ast":)") + ref("ghost") + "}," +
                      formula("U", ref("x"))),
         {QStringLiteral("x")},
         {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plugin.validate(withCapabilities(c.json.c_str(), c.fields)), c.expected) << c.name;
    }

    // Formula texts of fields are not imported by the check.
    DynamicDefinitionDTO withFieldText = withCapabilities(R"({"formulas":[]})", {QStringLiteral("T")});
    // No field is called ghost, so reading this text as a formula for T would produce an
    // unknown-field issue.
    withFieldText.fields[0].calculationFormula = QStringLiteral("ghost * 2");
    EXPECT_TRUE(plugin.validate(withFieldText).isEmpty());
}

}  // namespace
}  // namespace nuvra::dynamic_builder
