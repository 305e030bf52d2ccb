// The theme studio reached as each demo account would, through the frame's
// sidebar, against the stand-in back end as its own process: the
// administrators open the studio from the studios group and the library from
// its hub in Arabic and English; the laboratory technician is denied the
// library by the studio's screen.

#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_studio_scaffold.h"
#include "modules/enterprise_admin/theme/presentation/theme_library_entry.h"
#include "modules/enterprise_admin/theme/presentation/theme_library_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_library_toolbar.h"
#include "modules/enterprise_admin/theme/presentation/theme_studio_page.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using enterprise_reach::frameReady;
using enterprise_reach::visibleButton;
using testing::waitUntil;

const QString kStudioEntry = QStringLiteral("enterpriseNav:enterprise.studios.theme");
const QString kThemeStudioArea = QStringLiteral("theme_studio");

template <typename Page>
Page* shownStudioPage(const QWidget& root) {
    for (auto* page : root.findChildren<Page*>()) {
        if (page->isVisible()) return page;
    }
    return nullptr;
}

class ThemeStudioReach : public enterprise_reach::StandInProcessTest {
protected:
    static void shoot(QWidget* widget, const QString& name) { enterprise_reach::shoot(widget, kThemeStudioArea, name); }
};

TEST_F(ThemeStudioReach, AdministratorsOpenTheStudioAndItsLibraryInBothLanguages) {
    forEachAdministrator([&](EnterpriseAdminShell& frame, const QString& language) {
        ASSERT_TRUE(enterprise_reach::sidebarShows(frame, enterprise_reach::kStudiosGroup, kStudioEntry));
        visibleButton(&frame, kStudioEntry)->click();
        ThemeStudioPage* hub = nullptr;
        ASSERT_TRUE(
            waitUntil([&] { return (hub = shownStudioPage<ThemeStudioPage>(frame)) != nullptr; }, std::chrono::seconds(10)));
        const QString title = hub->findChild<QLabel*>(QStringLiteral("theme_studio_title"))->text();
        EXPECT_EQ(title, language == u"ar" ? QStringLiteral("استوديو المظهر") : QStringLiteral("Theme Studio"));
        EXPECT_NE(hub->findChild<QLabel*>(QStringLiteral("theme_studio_headline"))->text(),
                  QStringLiteral("themeStudioHeadline"));
        // The other studio pages join with their own issues; only the library's and the editor's cards show.
        ASSERT_EQ(hub->shownCards().size(), 2u);
        shoot(&frame, language + QStringLiteral("_hub"));

        auto* card = hub->findChild<design::NuvraCard*>(QStringLiteral("theme_studio_card.enterprise.studios.theme.library"));
        ASSERT_NE(card, nullptr);
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        ThemeLibraryPage* library = nullptr;
        ASSERT_TRUE(
            waitUntil([&] { return (library = shownStudioPage<ThemeLibraryPage>(frame)) != nullptr; }, std::chrono::seconds(10)));
        ASSERT_TRUE(waitUntil([&] { return library->content() == ThemeLibraryPage::Content::done; }, std::chrono::seconds(10)));
        ASSERT_EQ(library->shownResult()->themes.size(), 7u);
        EXPECT_EQ(library->shownResult()->missingFamilies,
                  (QStringList{QStringLiteral("rose-modern"), QStringLiteral("olive-earth"), QStringLiteral("graphite")}));
        EXPECT_TRUE(library->warningText()->isVisible());
        EXPECT_TRUE(library->warningText()->text().contains(QStringLiteral("(7/10")));
        EXPECT_FALSE(library->applyNote()->isVisible());
        EXPECT_EQ(library->findChild<QLabel*>(QStringLiteral("theme_studio_title"))->text(),
                  language == u"ar" ? QStringLiteral("مكتبة السمات") : QStringLiteral("Theme Library"));
        ASSERT_TRUE(waitUntil([&] { return library->entryViews().size() == 7; }));
        shoot(&frame, language + QStringLiteral("_library_grid"));
        library->entryViews()[0]->findChild<design::GlyphButton*>(QStringLiteral("theme_variant_dark"))->click();
        shoot(library->findChild<QWidget*>(QStringLiteral("theme_library_warning")), language + QStringLiteral("_strip"));

        library->toolbar()->viewToggle()->click();
        ASSERT_TRUE(waitUntil([&] { return library->isListView() && library->entryViews().size() == 7; }));
        shoot(&frame, language + QStringLiteral("_library_list"));
        frame.resize(720, 900);
        ASSERT_TRUE(waitUntil([&] { return library->isCompact(); }));
        shoot(&frame, language + QStringLiteral("_library_list_narrow"));
        library->toolbar()->viewToggle()->click();
        waitUntil([&] { return !library->isListView(); });
        shoot(&frame, language + QStringLiteral("_library_grid_narrow"));
    });
}

TEST_F(ThemeStudioReach, TheTechnicianIsDeniedTheLibraryByTheStudiosScreen) {
    asTechnician([&](EnterpriseAdminShell& frame) {
        EXPECT_FALSE(
            enterprise_reach::sidebarShows(frame, enterprise_reach::kStudiosGroup, kStudioEntry, std::chrono::seconds(2)));
        frame.state().navigateTo(QStringLiteral("enterprise.studios.theme.library"));
        QWidget* denied = enterprise_reach::shownDenialView(frame);
        ASSERT_NE(denied, nullptr);
        EXPECT_TRUE(denied->property("enterprisePageKey").toString().startsWith(QStringLiteral("deny:theme_studio:")));
        EXPECT_EQ(shownStudioPage<ThemeLibraryPage>(frame), nullptr);
    });
}

}  // namespace
}  // namespace nuvra
