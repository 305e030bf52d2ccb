/*
 * Checks the turnaround panel against a host that hands each reported change back to it, so a test
 * sees both the stored entry and the text left after the round trip. Tables of cases cover loading
 * and a running sequence of edits. Other tests compare the panel's output with the plugin's
 * validation and confirm that read-only mode reports nothing.
 */
#include "platform/dynamic_builder/capability_panels/dynamic_turnaround_panel.h"
#include "platform/dynamic_builder/capabilities/turnaround_capability_plugin.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_test_support.h"

#include <QLabel>

namespace nuvra::dynamic_builder {
namespace {

class TurnaroundPanel : public testsupport::CapabilityPanelFixture {
protected:
    // Expected texts come from the same translations the panel uses, so the checks don't depend on
    // the wording.
    static QString lab(const char* key) { return PlatformLocalizationEngine::translate(QString::fromLatin1(key), u"laboratory"); }
    // The stored entry after the last change, or "absent".
    std::string stored() const {
        // Needs at least one reported change. The entry is compared as text, so key order and
        // number form count too: 7, not 7.0 or "7".
        const Json& data = changes.back().capabilitiesData;
        return data.contains("turnaround") ? data["turnaround"].dump() : "absent";
    }
};

TEST_F(TurnaroundPanel, LoadsTheStoredEntry) {
    // Loading is lenient: "days" is read as DAYS, the unknown WEEKS falls back to HOURS, and the
    // string "12" works like the number. Only 2.5 shows an error, since it is not whole, yet its
    // text is kept for the user to see.
    const struct {
        const char* capabilities;
        const char* text;
        const char* unit;
        bool showsError;
    } cases[] = {
        {R"({"turnaround": {"value": 12, "unit": "days"}})", "12", "DAYS", false},
        {R"({"turnaround": {"value": 12, "unit": "WEEKS"}})", "12", "HOURS", false},
        {R"({"turnaround": {"value": "12", "unit": "MINUTES"}})", "12", "MINUTES", false},
        {R"({"turnaround": {"value": 2.5, "unit": "HOURS"}})", "2.5", "HOURS", true},
        {R"({})", "", "HOURS", false},
    };
    for (const auto& c : cases) {
        auto panel = hosted<DynamicTurnaroundPanel>(definitionWith(c.capabilities), false);
        EXPECT_EQ(panel->valueField()->lineEdit()->text(), QString::fromLatin1(c.text)) << c.capabilities;
        EXPECT_EQ(panel->selectedUnit(), QString::fromLatin1(c.unit)) << c.capabilities;
        EXPECT_EQ(!panel->valueField()->errorLabel()->isHidden(), c.showsError) << c.capabilities;
    }
    auto empty = hosted<DynamicTurnaroundPanel>(definitionWith("{}"), false);
    EXPECT_EQ(empty->summaryLabel()->text(), lab("lbl_tat_none"));
    // Loading must not count as an edit, even where a unit was replaced by the default.
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(TurnaroundPanel, TypingWritesBackAndItsOwnStoredTimeReloadsTheField) {
    auto panel = hosted<DynamicTurnaroundPanel>(definitionWith(R"({"turnaround": {"value": 12, "unit": "HOURS"}})"), false);
    QLineEdit* line = panel->valueField()->lineEdit();
    // Each step continues from the state the previous one left. The "x" is appended to the loaded
    // 12, and the "0" goes into the field that this emptied. DAYS is then chosen while the 7 from
    // "007" is stored.
    const struct {
        const char* step;
        std::function<void()> run;
        std::string entry;
        const char* textAfter;
        bool error;
    } steps[] = {
        {"12x removes the entry; the load empties the field", [&] { type(panel->valueField(), "x"); }, "absent", "", false},
        {"0 is kept as typed and stores nothing", [&] { type(panel->valueField(), "0"); }, "absent", "0", true},
        {"007 stores 7 and reloads as 7", [&] { clearAndType(panel->valueField(), "007"); }, R"({"value":7,"unit":"HOURS"})", "7",
         false},
        {"a unit with a valid time is stored", [&] { choose(panel->unitDropdown(), QStringLiteral("DAYS")); },
         R"({"value":7,"unit":"DAYS"})", "7", false},
    };
    for (const auto& step : steps) {
        step.run();
        EXPECT_EQ(stored(), step.entry) << step.step;
        EXPECT_EQ(line->text(), QString::fromLatin1(step.textAfter)) << step.step;
        EXPECT_EQ(!panel->valueField()->errorLabel()->isHidden(), step.error) << step.step;
    }
    EXPECT_EQ(panel->summaryLabel()->text(), lab("lbl_tat_summary") + QStringLiteral(": 7 ") + lab("unit_days"));

    // With no valid time, a unit lives only in the panel.
    clearAndType(panel->valueField(), "");
    const auto before = changes.size();
    choose(panel->unitDropdown(), QStringLiteral("MINUTES"));
    // The choice is reported although nothing can be stored. The entry is absent before and after,
    // so no reload follows and MINUTES stays selected.
    EXPECT_EQ(changes.size(), before + 1);
    EXPECT_EQ(stored(), "absent");
    EXPECT_EQ(panel->selectedUnit(), "MINUTES");
    EXPECT_EQ(panel->summaryLabel()->text(), lab("lbl_tat_none"));
}

TEST_F(TurnaroundPanel, TheStoredEntryPassesTheCheckOnlyWhenValid) {
    TurnaroundCapabilityPlugin plugin;
    auto panel = hosted<DynamicTurnaroundPanel>(definitionWith("{}"), false);
    type(panel->valueField(), "5");
    EXPECT_TRUE(plugin.validate(changes.back()).isEmpty());
    // Validation is stricter than loading: the panel would show WEEKS as HOURS, but here it is an
    // error. The path names turnaround.value even though the unit is at fault.
    const auto invalid = plugin.validate(definitionWith(R"({"turnaround": {"value": 5, "unit": "WEEKS"}})"));
    ASSERT_EQ(invalid.size(), 1);
    EXPECT_EQ(invalid[0].message, "Turnaround must be a positive whole number with a valid unit");
    EXPECT_EQ(invalid[0].fieldPath, "turnaround.value");
}

TEST_F(TurnaroundPanel, ReadOnlyChangesNothing) {
    auto panel = hosted<DynamicTurnaroundPanel>(definitionWith(R"({"turnaround": {"value": 3, "unit": "HOURS"}})"), true);
    EXPECT_TRUE(panel->valueField()->lineEdit()->isReadOnly());
    EXPECT_FALSE(panel->unitDropdown()->comboBox()->isEnabled());
    // The dropdown has no change handler in read-only mode, so the attempt reaches neither
    // selectedUnit_ nor the host.
    choose(panel->unitDropdown(), QStringLiteral("DAYS"));
    EXPECT_EQ(panel->selectedUnit(), "HOURS");
    EXPECT_TRUE(changes.isEmpty());
}

}  // namespace
}  // namespace nuvra::dynamic_builder
