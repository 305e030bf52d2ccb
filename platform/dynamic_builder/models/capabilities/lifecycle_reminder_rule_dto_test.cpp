/*
 * Covers reminder rules and the anchor list they choose from. Rules are read from JSON, compared
 * member by member and written back, with defaults, unknown words and wrong shapes as the main
 * cases. The anchor tests call both resolveAnchors overloads, with typed fields and with JSON
 * maps, and check positions as well as contents because system events must come first.
 */
#include "platform/dynamic_builder/models/capabilities/lifecycle_reminder_rule_dto.h"
#include "platform/dynamic_builder/models/capabilities/lifecycle_anchor_registry.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

TEST(LifecycleReminderRule, AnEmptyObjectReadsAsTheDefaultsAndWritesTwelveKeys) {
    const auto rule = LifecycleReminderRuleDTO::fromJson(Json::object());
    // Reading nothing must equal plain construction, so defaults can't drift apart between the
    // struct and its reader.
    EXPECT_EQ(rule, LifecycleReminderRuleDTO{});
    EXPECT_EQ(rule.anchorType, AnchorType::event);
    EXPECT_EQ(rule.completionEvent, "RESULT_VERIFIED");
    EXPECT_EQ(rule.recipientResolver, RecipientResolverType::assignedAnalyst);
    EXPECT_EQ(rule.channels, QStringList{"IN_APP"});
    const Json written = rule.toJson();
    std::vector<std::string> keys;
    // Keys are collected in iteration order, so the comparison below checks their sequence as well
    // as their names.
    for (auto it = written.begin(); it != written.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"milestone_key", "name_ar", "name_en", "anchor_type", "anchor_code",
                                              "due_offset_days", "due_offset_hours", "reminders", "completion_event",
                                              "recipient_resolver", "custom_role", "channels"}));
    // An absent role is still written, as null, which keeps the key count at twelve.
    EXPECT_TRUE(written["custom_role"].is_null());
    EXPECT_EQ(written["anchor_type"], "EVENT");
    EXPECT_EQ(written["recipient_resolver"], "ASSIGNED_ANALYST");
}

// Shortened words are not aliases: "FIELD" falls back to event and "TEAM" to assignedAnalyst,
// while "custom_field" and "Requester" match once upper-cased.
TEST(LifecycleReminderRule, WordsAreUpperCasedAndUnknownWordsFallBack) {
    const struct {
        const char* anchor;
        AnchorType::Value anchorType;
        const char* resolver;
        RecipientResolverType::Value resolverType;
    } cases[] = {
        {"custom_field", AnchorType::customField, "facility_admin", RecipientResolverType::facilityAdmin},
        {"FIELD", AnchorType::event, "TEAM", RecipientResolverType::assignedAnalyst},
        {"CUSTOM_FIELD", AnchorType::customField, "custom_role", RecipientResolverType::customRole},
        {"event", AnchorType::event, "Requester", RecipientResolverType::requester},
    };
    for (const auto& c : cases) {
        const auto rule = LifecycleReminderRuleDTO::fromJson(Json{{"anchor_type", c.anchor}, {"recipient_resolver", c.resolver}});
        EXPECT_EQ(rule.anchorType, c.anchorType) << c.anchor;
        EXPECT_EQ(rule.recipientResolver, c.resolverType) << c.resolver;
    }
    const auto custom = LifecycleReminderRuleDTO::fromJson(Json{{"anchor_type", "custom_field"}});
    // Lower-case input is not preserved; writing gives the upper-case form.
    EXPECT_EQ(custom.toJson()["anchor_type"], "CUSTOM_FIELD");
    EXPECT_EQ(RecipientResolverType(RecipientResolverType::responsibleTeam).memberName(), "responsibleTeam");
}

TEST(LifecycleReminderRule, NumbersAreCutAndWrongShapesReadAsAbsent) {
    // One document mixes good and bad members, to show that a bad one affects only itself.
    const Json stored = Json::parse(R"({
        "milestone_key": "7D", "due_offset_days": 2.9, "due_offset_hours": -1.5,
        "reminders": [{"offset_days": 1}, "x", {"offset_hours": "5", "channel": "SMS"}],
        "channels": "EMAIL", "custom_role": "QA"
    })");
    const auto rule = LifecycleReminderRuleDTO::fromJson(stored);
    // Fractions are cut toward zero, so 2.9 gives 2 and -1.5 gives -1, where rounding down would
    // give -2.
    EXPECT_EQ(rule.dueOffsetDays, 2);
    EXPECT_EQ(rule.dueOffsetHours, -1);
    // The text "x" is dropped, leaving two reminders. ASSERT stops the test here if the count is
    // wrong, before the indexing below.
    ASSERT_EQ(rule.reminders.size(), 2);
    EXPECT_EQ(rule.reminders[0], (PreDueReminderDTO{0, 1, QStringLiteral("IN_APP")}));
    // "5" is text, not a number, so the offset stays 0, yet the channel beside it is read.
    EXPECT_EQ(rule.reminders[1], (PreDueReminderDTO{0, 0, QStringLiteral("SMS")}));
    // A lone text is not turned into a one-element list; "EMAIL" is ignored and the default
    // channel stays.
    EXPECT_EQ(rule.channels, QStringList{"IN_APP"});
    EXPECT_EQ(rule.customRole, "QA");
    EXPECT_EQ(LifecycleReminderRuleDTO::fromJson(rule.toJson()), rule);

    // The number between the two objects is skipped, so B moves from stored index 2 to 1.
    const Json capabilities = Json::parse(R"({"lifecycle_reminders": [{"milestone_key": "A"}, 3, {"milestone_key": "B"}]})");
    const auto rules = LifecycleReminderRuleDTO::listFromCapabilities(capabilities);
    ASSERT_EQ(rules.size(), 2);
    EXPECT_EQ(rules[1].milestoneKey, "B");
    // An object in place of the array gives no rules and no error.
    EXPECT_TRUE(LifecycleReminderRuleDTO::listFromCapabilities(Json::parse(R"({"lifecycle_reminders": {}})")).isEmpty());
}

// Builds a field with just the members the registry reads. fromUtf8 is used because the names may
// hold Arabic text.
DynamicFieldDefinitionDTO field(const char* code, const char* type, const char* nameAr = "", const char* nameEn = "") {
    DynamicFieldDefinitionDTO f;
    f.fieldCode = QString::fromUtf8(code);
    f.dataType = QString::fromUtf8(type);
    f.nameAr = QString::fromUtf8(nameAr);
    f.nameEn = QString::fromUtf8(nameEn);
    return f;
}

TEST(LifecycleAnchorRegistry, SystemAnchorsThenDateFieldsInOrder) {
    // Spelling out the QList type selects the typed overload. A TEXT field adds no anchor, so what
    // is left is the system list alone.
    const auto system = LifecycleAnchorRegistry::resolveAnchors(QList<DynamicFieldDefinitionDTO>{field("NOTE", "TEXT")});
    QStringList codes;
    for (const auto& a : system) codes << a.code;
    EXPECT_EQ(codes,
              (QStringList{"TEST_STARTED", "EXECUTION_STARTED", "SAMPLE_COLLECTED", "SAMPLE_RECEIVED", "REQUEST_APPROVED"}));
    for (const auto& a : system) EXPECT_EQ(a.type, "EVENT");
    EXPECT_EQ(system[0].nameAr, QStringLiteral("بدء إجراء الفحص"));
    EXPECT_EQ(system[3].nameEn, "Sample Received in Laboratory");

    const auto withFields = LifecycleAnchorRegistry::resolveAnchors(QList<DynamicFieldDefinitionDTO>{
        field("CURE_START", "DATETIME"), field("CAST", "date", "الصب", "Casting"), field("SAMPLE_COLLECTED", "DATE")});
    // Five system events plus three date fields make eight, with the fields starting at index 5.
    ASSERT_EQ(withFields.size(), 8);
    // With both names empty, the code stands in for each label.
    EXPECT_EQ(withFields[5],
              (LifecycleAnchor{"CURE_START", QStringLiteral("حقل: CURE_START"), "Field: CURE_START", "CUSTOM_FIELD"}));
    // The lower-case type "date" qualifies as well.
    EXPECT_EQ(withFields[6], (LifecycleAnchor{"CAST", QStringLiteral("حقل: الصب"), "Field: Casting", "CUSTOM_FIELD"}));
    // A duplicate code is kept; the first one (the system event) decides the type when chosen.
    EXPECT_EQ(withFields[7].code, "SAMPLE_COLLECTED");
    EXPECT_EQ(withFields[7].type, "CUSTOM_FIELD");
    EXPECT_EQ(withFields[2].code, "SAMPLE_COLLECTED");
}

TEST(LifecycleAnchorRegistry, ReadsFieldMapsWithCamelCaseFallbacks) {
    const Json fields = Json::parse(R"([
        {"dataType": "date", "fieldCode": "D1", "nameEn": "Poured"},
        {"data_type": "TEXT", "field_code": "T"},
        {"field_code": "NO_TYPE"},
        "not a field"
    ])");
    const auto anchors = LifecycleAnchorRegistry::resolveAnchors(fields);
    // Only the first map adds an anchor to the five events: the second has type TEXT, the third
    // has no type and the last is not an object.
    ASSERT_EQ(anchors.size(), 6);
    EXPECT_EQ(anchors[5].code, "D1");
    EXPECT_EQ(anchors[5].nameEn, "Field: Poured");
    // The map has no Arabic name under either spelling, so that label uses the code.
    EXPECT_EQ(anchors[5].nameAr, QStringLiteral("حقل: D1"));
}

}  // namespace
}  // namespace nuvra::dynamic_builder
