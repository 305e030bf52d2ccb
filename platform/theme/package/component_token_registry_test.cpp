/*
 * Checks how registries and fields are read from JSON, and pins the content of the standard
 * registry. The reading tests build small JSON values in place and look at the stored key, the
 * defaults and what is written back. The standard tests compare ids in order, check rules that
 * hold for all fields, and end with a round trip through JSON.
 */
#include "platform/theme/package/component_token_registry.h"

#include <gtest/gtest.h>

namespace nuvra::theme {
namespace {

TEST(ComponentTokenRegistryRead, StoresEachDefinitionUnderItsIdOrItsKey) {
    const auto byId = ComponentTokenRegistry::fromJson(Json{{"x", {{"componentId", "card"}, {"fields", Json::object()}}}});
    ASSERT_TRUE(byId.find(QStringLiteral("card")));
    // The member name is dropped once the definition names its own id, so it must not work as a
    // second key.
    EXPECT_FALSE(byId.find(QStringLiteral("x")));

    const auto byKey = ComponentTokenRegistry::fromJson(Json{{"x", {{"fields", Json::object()}}}});
    ASSERT_TRUE(byKey.find(QStringLiteral("x")));
    // The borrowed key is not copied into the definition: its componentId stays empty and is
    // written back that way.
    EXPECT_TRUE(byKey.find(QStringLiteral("x"))->componentId.isEmpty());
    EXPECT_EQ(byKey.toJson(), (Json{{"x", {{"componentId", ""}, {"schemaVersion", "1.0.0"}, {"fields", Json::object()}}}}));

    EXPECT_TRUE(ComponentTokenRegistry::fromJson(Json{{"x", 5}}).isEmpty());

    const auto fromIdKey = ComponentTokenRegistry::fromJson(Json{{"x", {{"id", "tabs"}}}});
    EXPECT_EQ(fromIdKey.definitions().at(0).componentId, u"tabs");
}

TEST(ComponentTokenFieldRead, DefaultsAndStrictRequired) {
    const ComponentTokenField empty = ComponentTokenField::fromJson(Json::object());
    EXPECT_EQ(empty.type, u"string");
    EXPECT_FALSE(empty.required);
    EXPECT_FALSE(empty.defaultValue);
    EXPECT_FALSE(empty.description);
    EXPECT_EQ(empty.toJson(), (Json{{"type", "string"}, {"required", false}}));
    // The text "true" is not accepted as a flag; the field falls back to not required.
    EXPECT_FALSE(ComponentTokenField::fromJson(Json{{"required", "true"}}).required);
    EXPECT_TRUE(ComponentTokenField::fromJson(Json{{"required", true}}).required);
    // A default of 0 must stay distinct from having no default.
    EXPECT_EQ(ComponentTokenField::fromJson(Json{{"defaultValue", 0}}).defaultValue, Json(0));
}

// The list comparison covers order as well as content, so adding, removing or moving a standard
// component means updating it here.
TEST(StandardComponentTokenRegistry, HoldsTheFifteenComponentsInOrder) {
    const auto& definitions = ComponentTokenRegistry::standard().definitions();
    QStringList ids;
    for (const auto& d : definitions) ids << d.componentId;
    EXPECT_EQ(ids, (QStringList{"card", "dataTable", "searchBox", "input", "button", "dialog", "dropdown", "tabs", "badge",
                                "sidebar", "navigation", "drawer", "pagination", "tooltip", "snackbar"}));
    for (const auto& d : definitions) {
        EXPECT_EQ(d.schemaVersion, u"1.0.0");
        for (const auto& [name, field] : d.fields) {
            EXPECT_FALSE(field.required) << d.componentId.toStdString() << "." << name.toStdString();
            // The names in the message tell which field broke the rule, since one loop covers them
            // all.
            EXPECT_TRUE(field.defaultValue) << d.componentId.toStdString() << "." << name.toStdString();
        }
    }
    const Json card = definitions.front().toJson();
    EXPECT_EQ(card["description"], "Canonical card appearance");
    EXPECT_EQ(card["fields"]["shadowColor"], (Json{{"type", "color"}, {"defaultValue", "@shadow"}, {"required", false}}));
    // A literal default must stay a JSON number, unlike the "@" references, which are text.
    EXPECT_EQ(ComponentTokenRegistry::standard()
                  .find(QStringLiteral("dataTable"))
                  ->fields.find(QStringLiteral("elevation"))
                  ->defaultValue,
              Json(0));
    // A null description in the standard table must come out as absent, not as an empty text.
    EXPECT_FALSE(ComponentTokenRegistry::standard().find(QStringLiteral("tabs"))->description);
    // The registry survives its own JSON.
    EXPECT_EQ(ComponentTokenRegistry::fromJson(ComponentTokenRegistry::standard().toJson()), ComponentTokenRegistry::standard());
}

}  // namespace
}  // namespace nuvra::theme
