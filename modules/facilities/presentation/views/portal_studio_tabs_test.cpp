/*
 * Drives the two studio tabs against a real PortalStudioState, without a backend. Each test
 * connects the state's changed signal to the tab's render, so a click or a keystroke goes from
 * widget to state and back to the widgets before the next check runs. The checks read both ends:
 * what the state holds and what the tab shows.
 */
#include "modules/facilities/presentation/views/portal_localization_tab.h"
#include "modules/facilities/presentation/views/portal_services_tab.h"
#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::facilities {
namespace {

// Sets three fields only. The subtitle check below expects DETAILS although no action is set here.
PortalServicePlacementDTO placement(const char* id, const char* name, bool visible) {
    PortalServicePlacementDTO p;
    p.facilityServiceUuid = QString::fromLatin1(id);
    p.serviceName = QString::fromUtf8(name);
    p.isVisible = visible;
    return p;
}

TEST(PortalLocalizationTab, ChipsMarkTypedTitlesAndBindTheEditingLanguage) {
    PortalStudioState state(QStringLiteral("f1"));
    state.applyLoadedPortal(PortalProfileDTO::fromJson(Json::object()));
    PortalLocalizationTab tab(state);
    // Sender and receiver live in one thread, so render runs inside the emit and no event loop is
    // needed between an action and its check.
    QObject::connect(&state, &PortalStudioState::changed, &tab, &PortalLocalizationTab::render);
    tab.show();
    EXPECT_EQ(tab.chip(QStringLiteral("ar"))->text(), "AR (الافتراضية)");
    EXPECT_EQ(tab.chip(QStringLiteral("en"))->text(), "EN");
    for (const QString& language : portalLanguages()) {
        EXPECT_EQ(tab.chip(language)->leadingIcon(), "radio_button_unchecked") << language.toStdString();
    }
    EXPECT_TRUE(tab.chip(QStringLiteral("ar"))->isSelected());
    EXPECT_TRUE(tab.heading()->text().endsWith(QStringLiteral("(AR)")));

    tab.chip(QStringLiteral("ku"))->click();
    EXPECT_EQ(state.editingLocale(), "ku");
    EXPECT_TRUE(tab.chip(QStringLiteral("ku"))->isSelected());
    EXPECT_FALSE(tab.chip(QStringLiteral("ar"))->isSelected());
    EXPECT_TRUE(tab.heading()->text().endsWith(QStringLiteral("(KU)")));
    // The title field of the chosen language must sit in the container on show, not merely exist.
    EXPECT_TRUE(tab.shownFields()->isAncestorOf(tab.titleField(QStringLiteral("ku"))));
    // The chip already chosen changes nothing.
    tab.chip(QStringLiteral("ku"))->click();
    EXPECT_EQ(state.editingLocale(), "ku");

    QTest::keyClicks(tab.titleField(QStringLiteral("ku"))->lineEdit(), QStringLiteral("Taqige"));
    EXPECT_EQ(state.title(QStringLiteral("ku"))->text(), "Taqige");
    EXPECT_EQ(tab.chip(QStringLiteral("ku"))->leadingIcon(), "check_circle");
    // Typing in one language leaves the others alone: each title has its own document in the
    // state.
    EXPECT_TRUE(state.title(QStringLiteral("ar"))->text().isEmpty());
    // Blanks are no title.
    state.title(QStringLiteral("tr"))->setText(QStringLiteral("   "));
    EXPECT_EQ(tab.chip(QStringLiteral("tr"))->leadingIcon(), "radio_button_unchecked");
}

TEST(PortalServicesTab, ListsEveryPlacementAndSwitchesChangeOnlyTheState) {
    PortalStudioState state(QStringLiteral("f1"));
    int saves = 0;
    int retries = 0;
    // The retry callback comes before the save callback. Both have the same shape, so swapping
    // them would still compile; the counters tell them apart.
    PortalServicesTab tab(
        state, [&] { ++retries; }, [&] { ++saves; });
    QObject::connect(&state, &PortalStudioState::changed, &tab, &PortalServicesTab::render);
    tab.show();
    EXPECT_EQ(tab.shownBody(), tab.emptyLabel());
    EXPECT_EQ(tab.header()->text(), "الخدمات العامة المعروضة في البوابة (0)");

    state.setServices({placement("s1", "Blood count", true), placement("s2", "", false), placement("s3", "Glucose", true)});
    EXPECT_EQ(tab.header()->text(), "الخدمات العامة المعروضة في البوابة (3)") << "the hidden one counts";
    // An assertion rather than an expectation, because the next lines index into the rows.
    ASSERT_EQ(tab.switches().size(), 3u);
    EXPECT_FALSE(tab.switches()[1]->isChecked());
    // The name of s2 is empty, so a general title stands in for it.
    EXPECT_EQ(tab.titles()[1]->text(), "خدمة منشأة");
    EXPECT_EQ(tab.subtitles()[0]->text(), "المعرف: s1 · زر الإجراء: DETAILS");
    // Kept to compare addresses after the click. The click redraws the tab while the switch is
    // still handling it, so a render that rebuilt its rows would destroy the widget in use.
    design::NuvraSwitch* second = tab.switches()[1];
    second->click();
    EXPECT_TRUE(state.services()[1].isVisible);
    EXPECT_EQ(tab.switches()[1], second) << "a switch keeps its row";
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(saves, 0);
    tab.saveButton()->click();
    EXPECT_EQ(saves, 1);

    state.failServices();
    EXPECT_EQ(tab.shownBody(), tab.errorPanel());
    EXPECT_FALSE(tab.saveButton()->params().isEnabled()) << "an empty list would drop every placement";
    // Found by its object name, so renaming the button in the tab fails this test.
    auto* retry = tab.errorPanel()->findChild<design::NuvraButton*>(QStringLiteral("portalSectionRetry"));
    ASSERT_NE(retry, nullptr);
    retry->click();
    EXPECT_EQ(retries, 1);
}

}  // namespace
}  // namespace nuvra::facilities
