/*
 * Checks the optional part of the plugin contract with two small plugins. One leaves validate()
 * alone and the other overrides it; both are called through a reference to the base class, as code
 * that knows just the contract would call them.
 */
#include "platform/dynamic_builder/contracts/definition_capability_plugin.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

// Implements the pure virtual members and nothing more, so it would stop compiling if the contract
// gained another one. The tests never build its tab, so null is enough.
class MinimalPlugin : public DefinitionCapabilityPlugin {
public:
    QString capabilityKey() const override { return QStringLiteral("minimal"); }
    QString tabTitleKey() const override { return QStringLiteral("tabMinimal"); }
    MaterialSymbol icon() const override { return {QStringLiteral("timer"), false}; }
    QWidget* buildTabContent(const DynamicDefinitionDTO&, bool, ChangeAction) const override { return nullptr; }
};

class CheckingPlugin : public MinimalPlugin {
public:
    QList<DefinitionValidationIssue> validate(const DynamicDefinitionDTO& definition) const override {
        // Presence of the key is all that counts, not what is stored under it.
        if (definition.capabilitiesData.contains("minimal")) {
            return {};
        }
        return {DefinitionValidationIssue{QStringLiteral("Minimal data missing"), ValidationIssueSeverity::warning,
                                          QStringLiteral("minimal.value"), capabilityKey(), std::nullopt}};
    }
};

TEST(DefinitionCapabilityPlugin, DefaultValidateFindsNothing) {
    const MinimalPlugin plugin;
    const DefinitionCapabilityPlugin& contract = plugin;
    EXPECT_TRUE(contract.validate(DynamicDefinitionDTO{}).isEmpty());
}

TEST(DefinitionCapabilityPlugin, OverriddenValidateIsCalledThroughTheContract) {
    const CheckingPlugin plugin;
    const DefinitionCapabilityPlugin& contract = plugin;
    // An empty definition has no "minimal" key, which leads to the one warning.
    const QList<DefinitionValidationIssue> issues = contract.validate(DynamicDefinitionDTO{});
    ASSERT_EQ(issues.size(), 1);
    EXPECT_EQ(issues[0].tab, QStringLiteral("minimal"));
    EXPECT_EQ(issues[0].severity, ValidationIssueSeverity::warning);
    EXPECT_FALSE(issues[0].code.has_value());

    // An empty object under the key is already enough to silence the warning.
    const DynamicDefinitionDTO withData =
        DynamicDefinitionDTO{}.copyWith({.capabilitiesData = Json{{"minimal", Json::object()}}});
    EXPECT_TRUE(contract.validate(withData).isEmpty());
}

}  // namespace
}  // namespace nuvra::dynamic_builder
