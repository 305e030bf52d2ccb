// The builder's capability tabs and their dialogs in Arabic and English,
// inside the builder page with the registered panels.
#include "platform/dynamic_builder/capabilities/builder_capability_plugins.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_registration.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_test_support.h"
#include "platform/dynamic_builder/capability_panels/dynamic_lifecycle_reminder_panel.h"
#include "platform/dynamic_builder/capability_panels/dynamic_method_dialog.h"
#include "platform/dynamic_builder/capability_panels/dynamic_methodology_panel.h"
#include "platform/dynamic_builder/capability_panels/dynamic_milestone_dialog.h"
#include "platform/dynamic_builder/capability_panels/dynamic_reference_range_editor_dialog.h"
#include "platform/dynamic_builder/capability_panels/dynamic_test_results_panel.h"
#include "platform/dynamic_builder/capability_panels/dynamic_turnaround_panel.h"
#include "platform/dynamic_builder/presentation/dynamic_builder_panel_registry.h"
#include "platform/dynamic_builder/presentation/dynamic_placeholder_panel.h"

#include <QTabBar>

#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

namespace nuvra::dynamic_builder {
namespace {

// The tabs are shot in this order, and the fixture's destructor removes the same keys, so a newly
// registered panel needs its key here too.
const char* const kCapabilityKeys[] = {"test_results", "methodology", "lifecycle_reminders", "turnaround"};

class CapabilityScreenshots : public testsupport::CapabilityPanelFixture {
protected:
    CapabilityScreenshots() { registerCapabilityPanels(&clock); }
    ~CapabilityScreenshots() override {
        // The registry is shared by the whole process and two of its factories hold the address of
        // `clock`. Leaving the entries in place would let later tests build panels from this
        // fixture's registrations.
        for (const char* key : kCapabilityKeys) DynamicBuilderPanelRegistry::instance().unregisterPanel(QString::fromLatin1(key));
    }

    // Fills the four capabilities with both complete and sparse entries, so one set of pictures
    // shows full texts as well as the fallbacks for missing ones.
    DynamicDefinitionDTO richDefinition() const {
        DynamicDefinitionDTO d = demo();
        // This DATE field exists so that the second milestone below can be anchored to a custom
        // field instead of an event.
        DynamicFieldDefinitionDTO cast;
        cast.fieldCode = "CAST_DATE";
        cast.dataType = "DATE";
        cast.nameAr = QStringLiteral("تاريخ الصب");
        cast.nameEn = "Casting date";
        d.fields.append(cast);
        d.capabilitiesData["test_results"]["clinical_significance"] = "Screens for anaemia and polycythaemia.";
        // The range is appended after those demo() already holds. It sets normal and critical
        // limits along with sex, age and specimen, so there are values for numbers and for
        // applicability.
        d.capabilitiesData["test_results"]["reference_ranges"].push_back(Json::parse(R"({"id": "r-f",
            "target_field_code": "HGB", "normal_low": 12, "normal_high": 15.5, "critical_low": 7, "critical_high": 20,
            "applicability": {"sex": "FEMALE", "age_min": 18, "age_max": 65, "specimen_type": "BLOOD"}})"));
        // The first method has nearly everything and is the default; the second lacks an Arabic
        // name and a version but overrides the unit, which brings out the name fallback and the
        // override text.
        d.capabilitiesData["methodology"] = Json::parse(R"({"methods": [
            {"code": "ICSH_2021", "name_ar": "طريقة السيانميثيموغلوبين", "name_en": "Cyanmethaemoglobin",
             "standard": "ICSH", "version": "2021", "description": "Photometric reference method"},
            {"code": "ANALYSER", "name_en": "Haematology analyser", "standard": "INTERNAL", "unit_override": "mmol/L"}],
            "assignments": [], "default_method_code": "ICSH_2021"})");
        // The first rule is due 1 day and 4 hours after its anchor and has one reminder in hours
        // and one in days. The second has no names and no reminders, so its title falls back to
        // the key.
        d.capabilitiesData["lifecycle_reminders"] = Json::parse(R"([
            {"milestone_key": "RESULT_24H", "name_ar": "النتيجة خلال يوم", "name_en": "Result in a day",
             "anchor_code": "SAMPLE_RECEIVED", "due_offset_days": 1, "due_offset_hours": 4,
             "reminders": [{"offset_hours": 12, "channel": "IN_APP"}, {"offset_days": 2, "channel": "EMAIL"}]},
            {"milestone_key": "28D_COMPRESSION", "anchor_type": "CUSTOM_FIELD", "anchor_code": "CAST_DATE",
             "due_offset_days": 28, "recipient_resolver": "FACILITY_ADMIN"}])");
        d.capabilitiesData["turnaround"] = Json::parse(R"({"value": 6, "unit": "HOURS"})");
        return d;
    }
};

TEST_F(CapabilityScreenshots, TabsAndDialogs) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        // The language is set before the page opens, so texts that are read while widgets are
        // built come out in it.
        useScreenshotLanguage(language);

        auto p = paramsWithPlugins(richDefinition());
        auto page = open(p);
        for (const char* key : kCapabilityKeys) {
            DynamicBuilderPanel* panel = page->panel(QString::fromLatin1(key));
            ASSERT_NE(panel, nullptr) << key;
            // qobject_cast gives null for a panel of another class, so this proves that the key
            // did not end up with the placeholder.
            EXPECT_EQ(qobject_cast<DynamicPlaceholderPanel*>(panel), nullptr) << key;
            page->jumpToTab(QString::fromLatin1(key));
            shoot(&window, QStringLiteral("capability_%1_%2").arg(QString::fromLatin1(key), language));
        }

        // The static_cast relies on the checks in the loop above and on the key being registered
        // with this panel type.
        auto* results = static_cast<DynamicTestResultsPanel*>(page->panel(QStringLiteral("test_results")));
        page->jumpToTab(QStringLiteral("test_results"));
        // The index counts from zero, so this opens the second range of the definition.
        results->openEditor(1);
        // Pending events run before the dialog is looked up and pictured.
        QCoreApplication::processEvents();
        DynamicReferenceRangeEditorDialog* editor = results->editor();
        ASSERT_NE(editor, nullptr);
        for (int tab = 0; tab < 3; ++tab) {
            editor->tabs()->setCurrentIndex(tab);
            // Tabs count from 0 but the file names from 1, so the first Arabic picture is
            // range_editor_tab1_ar.
            shoot(editor, QStringLiteral("range_editor_tab%1_%2").arg(tab + 1).arg(language));
        }
        // Rejecting closes the dialog without applying anything, so the next pictures still show
        // the definition as it was loaded.
        editor->reject();

        auto* methods = static_cast<DynamicMethodologyPanel*>(page->panel(QStringLiteral("methodology")));
        page->jumpToTab(QStringLiteral("methodology"));
        // Index 0 is the method with the most fields filled in, which gives the fullest picture of
        // the dialog.
        methods->openMethodDialog(0);
        QCoreApplication::processEvents();
        ASSERT_NE(methods->dialog(), nullptr);
        shoot(methods->dialog(), QStringLiteral("method_dialog_") + language);
        methods->dialog()->reject();

        auto* milestones = static_cast<DynamicLifecycleReminderPanel*>(page->panel(QStringLiteral("lifecycle_reminders")));
        page->jumpToTab(QStringLiteral("lifecycle_reminders"));
        // Index 0 is the milestone that has names and two reminders, so the dialog's reminder rows
        // are in the picture.
        milestones->showMilestoneDialog(0);
        QCoreApplication::processEvents();
        ASSERT_NE(milestones->dialog(), nullptr);
        shoot(milestones->dialog(), QStringLiteral("milestone_dialog_") + language);
        milestones->dialog()->reject();

        // Narrow: the timeline preview below the cards.
        window.resize(760, 800);
        // The page is sized by hand to follow the window. At 760 pixels it is below the 801 from
        // which previewBesideCards() places the preview at the side.
        page->resize(window.size());
        shoot(&window, QStringLiteral("capability_lifecycle_reminders_narrow_") + language);
        // The wide size is restored for the next language, whose first pictures would otherwise be
        // narrow.
        window.resize(1280, 800);
        // The page goes before the next round opens its own in the same window.
        delete page;
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace nuvra::dynamic_builder
