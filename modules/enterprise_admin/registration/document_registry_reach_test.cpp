// The numbering schemes page reached as each demo account would, through the
// frame's sidebar, against the stand-in back end as its own process: the
// administrators open it from the document registry group in Arabic and
// English; the laboratory technician has no such group and the page's alias
// id shows the denial view.

#include "modules/enterprise_admin/document_registry/presentation/schemes/document_numbering_schemes_page.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_page.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "testing/screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using enterprise_reach::frameReady;
using enterprise_reach::visibleButton;
using testing::waitUntil;

const QString kGroup = QStringLiteral("enterpriseNavGroup:enterprise.document_registry");
const QString kSchemesEntry = QStringLiteral("enterpriseNav:enterprise.document_registry.schemes");

class DocumentRegistryReach : public enterprise_reach::StandInProcessTest {
protected:
    static DocumentNumberingSchemesPage* shownPage(const QWidget& root) {
        for (auto* page : root.findChildren<DocumentNumberingSchemesPage*>()) {
            if (page->isVisible()) return page;
        }
        return nullptr;
    }
    static bool listed(DocumentNumberingSchemesPage* page, std::size_t count) {
        return waitUntil([&] { return !page->state().loading && page->state().schemes.size() == count; },
                         std::chrono::seconds(10));
    }
    static void shoot(QWidget* widget, const QString& name) {
        enterprise_reach::shoot(widget, QStringLiteral("document_registry"), name);
    }
};

TEST_F(DocumentRegistryReach, AdministratorsOpenTheSchemesFromTheRegistryGroupInBothLanguages) {
    forEachAdministrator([&](EnterpriseAdminShell& frame, const QString& language) {
        ASSERT_TRUE(enterprise_reach::sidebarShows(frame, kGroup, kSchemesEntry));
        // Only entries of built pages show.
        EXPECT_EQ(visibleButton(&frame, QStringLiteral("enterpriseNav:enterprise.document_registry.bindings")), nullptr);
        EXPECT_EQ(visibleButton(&frame, QStringLiteral("enterpriseNav:enterprise.document_registry.ledger")), nullptr);
        visibleButton(&frame, kSchemesEntry)->click();
        DocumentNumberingSchemesPage* page = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (page = shownPage(frame)) != nullptr; }, std::chrono::seconds(10)));
        ASSERT_TRUE(listed(page, 3));
        EXPECT_EQ(page->frame()->titleLabel()->text(),
                  language == u"ar" ? QStringLiteral("مخططات الترقيم") : QStringLiteral("Numbering Schemes"));
        EXPECT_EQ(page->findChildren<design::NuvraButton*>(QStringLiteral("scheme_publish")).size(), 1);
        shoot(&frame, language + QStringLiteral("_rows_wide"));

        page->findChild<design::NuvraIconButton*>(QStringLiteral("schemes_view_toggle"))->click();
        waitUntil([&] { return !page->findChildren<QWidget*>(QStringLiteral("scheme_card")).isEmpty(); });
        shoot(&frame, language + QStringLiteral("_cards_wide"));
        frame.resize(720, 900);
        ASSERT_TRUE(waitUntil([&] { return page->frame()->isCompact(); }));
        shoot(&frame, language + QStringLiteral("_cards_narrow"));
        page->findChild<design::NuvraIconButton*>(QStringLiteral("schemes_view_toggle"))->click();
        waitUntil([&] { return !page->findChildren<QWidget*>(QStringLiteral("scheme_rows")).isEmpty(); });
        shoot(&frame, language + QStringLiteral("_rows_narrow"));
        frame.resize(1440, 900);

        QTest::keyClicks(page->findChild<design::NuvraSearchBox*>(QStringLiteral("schemes_search"))->lineEdit(),
                         QStringLiteral("zzz"));
        ASSERT_TRUE(waitUntil([&] { return page->frame()->content() == RegistryListContent::empty; }, std::chrono::seconds(10)));
        shoot(&frame, language + QStringLiteral("_empty"));

        QPointer<QDialog> dialog;
        QObject::connect(page, &DocumentNumberingSchemesPage::createDialogOpened, page,
                         [&](QWidget* opened) { dialog = qobject_cast<QDialog*>(opened); });
        page->findChild<design::NuvraButton*>(QStringLiteral("btn_create_scheme"))->click();
        ASSERT_TRUE(waitUntil([&] { return dialog && dialog->isVisible(); }));
        shoot(dialog, language + QStringLiteral("_dialog"));
        dialog->reject();
        waitUntil([&] { return !dialog; });

        // A tenant outside the session is refused by the back end, and the page says so.
        DocumentNumberingSchemesPage foreign(QStringLiteral("6f1c2a10-0000-4000-8000-00000000ffff"), page->service());
        foreign.resize(1100, 700);
        foreign.show();
        ASSERT_TRUE(
            waitUntil([&] { return foreign.frame()->content() == RegistryListContent::error; }, std::chrono::seconds(10)));
        EXPECT_TRUE(foreign.state().error->contains(QStringLiteral("403"))) << foreign.state().error->toStdString();
        shoot(&foreign, language + QStringLiteral("_error"));
    });
}

TEST_F(DocumentRegistryReach, TheTechnicianHasNoRegistryGroupAndTheAliasIdIsDenied) {
    asTechnician([&](EnterpriseAdminShell& frame) {
        EXPECT_FALSE(enterprise_reach::sidebarShows(frame, kGroup, kSchemesEntry, std::chrono::seconds(2)));
        EXPECT_EQ(visibleButton(&frame, kGroup), nullptr);
        frame.state().navigateTo(QStringLiteral("enterprise.EA_NUMBERING_SCHEMES"));
        // The shown content is the denial view of the schemes' screen code.
        QWidget* denied = enterprise_reach::shownDenialView(frame);
        ASSERT_NE(denied, nullptr);
        EXPECT_TRUE(denied->property("enterprisePageKey").toString().startsWith(QStringLiteral("deny:doc_numbering_schemes:")));
        auto* code = denied->findChild<QLabel*>(QStringLiteral("enterpriseDeniedScreenCode"));
        ASSERT_NE(code, nullptr);
        EXPECT_TRUE(code->text().contains(QStringLiteral("doc_numbering_schemes")));
        EXPECT_EQ(shownPage(frame), nullptr);
    });
}

}  // namespace
}  // namespace nuvra
