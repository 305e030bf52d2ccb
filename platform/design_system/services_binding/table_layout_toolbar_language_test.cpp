/*
 * Switches the real language several times and checks that a button made once shows the new text
 * each time. The engine's signal queues a restyle, and the event loop must run before the label is
 * read.
 */
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/tables/nuvra_table_layout_toolbar.h"
#include "platform/design_system/services_binding/platform_design_services.h"
#include "platform/design_system/support/design_services.h"
#include "testing/ui_language.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// The table layout toolbar's button reads the packaged catalogue and follows
// a language switch without being made again.
TEST(TableLayoutToolbarLanguage, TheColumnsButtonFollowsTheLanguage) {
    const QString before = PlatformLocalizationEngine::currentLanguage();
    nuvra::testing::useUiLanguage(QStringLiteral("en"));
    installPlatformDesignServices();
    NuvraTableLayoutToolbar toolbar;
    toolbar.show();
    auto* button = toolbar.findChild<NuvraButton*>(QStringLiteral("nuvra_table_columns_button"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->params().label, QStringLiteral("Columns"));
    // English comes last, so the final check can expect "Columns" again.
    for (const char* language : {"ar", "ku", "tr", "en"}) {
        nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(language)));
        QCoreApplication::processEvents();
        const QString expected = PlatformLocalizationEngine::translate(QStringLiteral("table_columns_title"));
        // Guards the next check: if the key were missing, label and expected text could both be
        // the same fallback and still match.
        EXPECT_NE(expected, humanizeKey(QStringLiteral("table_columns_title"))) << language << " has the key";
        EXPECT_EQ(button->params().label, expected) << language;
    }
    EXPECT_EQ(button->params().label, QStringLiteral("Columns"));
    resetDesignServices();
    nuvra::testing::useUiLanguage(before);
}

}  // namespace
}  // namespace nuvra::design
