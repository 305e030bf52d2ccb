// The numbering registry's pages reached as each demo account would, through
// the frame's sidebar, against the stand-in back end as its own process: the
// administrators open schemes, bindings and the ledger from the document
// registry group in Arabic and English; the laboratory technician has no such
// group and every page's ids show the denial view.

#include "modules/enterprise_admin/document_registry/presentation/bindings/create_binding_dialog.h"
#include "modules/enterprise_admin/document_registry/presentation/bindings/document_numbering_bindings_page.h"
#include "modules/enterprise_admin/document_registry/presentation/ledger/official_document_ledger_page.h"
#include "modules/enterprise_admin/document_registry/presentation/schemes/document_numbering_schemes_page.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_page.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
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
using enterprise_reach::shownPage;
using enterprise_reach::visibleButton;
using testing::waitUntil;

// Object names of the sidebar's buttons. The part after the colon is the group or page id, so a
// renamed id has to be changed here as well.
const QString kGroup = QStringLiteral("enterpriseNavGroup:enterprise.document_registry");
const QString kSchemesEntry = QStringLiteral("enterpriseNav:enterprise.document_registry.schemes");
const QString kBindingsEntry = QStringLiteral("enterpriseNav:enterprise.document_registry.bindings");
const QString kLedgerEntry = QStringLiteral("enterpriseNav:enterprise.document_registry.ledger");
// The demo ledger's one voided entry that says why.
const QString kVoidedWithReason = QStringLiteral("6f1c2a10-0000-4000-8000-00000000f008");

// Adds the lookups that the two tests share. The wait helpers poll a condition because the pages
// load from a back end in another process and nothing is ready when a click returns.
class DocumentRegistryReach : public enterprise_reach::StandInProcessTest {
protected:
    // Does not unfold the entry's group: the button must already be visible, as its click is
    // called on the result directly. The administrators' test meets this by opening the group with
    // sidebarShows first.
    template <typename Page>
    static Page* openFromSidebar(QWidget& frame, const QString& entry) {
        Page* page = nullptr;
        visibleButton(&frame, entry)->click();
        waitUntil([&] { return (page = shownPage<Page>(frame)) != nullptr; }, std::chrono::seconds(10));
        return page;
    }
    // Counts only widgets that are shown, because findChildren also returns hidden ones, which a
    // switch of view may leave behind. A row that is merely scrolled out of sight still counts.
    static int shownCount(const QWidget* root, const char* objectName) {
        int count = 0;
        for (QWidget* widget : root->findChildren<QWidget*>(QString::fromLatin1(objectName)))
            count += widget->isVisible() ? 1 : 0;
        return count;
    }
    // Asks for the end of loading and the exact number together, so a list that is still empty or
    // half replaced does not pass.
    static bool listed(DocumentNumberingSchemesPage* page, std::size_t count) {
        return waitUntil([&] { return !page->state().loading && page->state().schemes.size() == count; },
                         std::chrono::seconds(10));
    }
    static void shoot(QWidget* widget, const QString& name) {
        enterprise_reach::shoot(widget, QStringLiteral("document_registry"), name);
    }
};

TEST_F(DocumentRegistryReach, AdministratorsOpenTheSchemesFromTheRegistryGroupInBothLanguages) {
    // The body is a lambda, so a failing ASSERT leaves only the current call of it and not the
    // whole test.
    forEachAdministrator([&](EnterpriseAdminShell& frame, const QString& language) {
        // Unfolds the registry group when it is closed. The two checks after it, and each later
        // click on an entry, rely on the group staying open.
        ASSERT_TRUE(enterprise_reach::sidebarShows(frame, kGroup, kSchemesEntry));
        ASSERT_NE(visibleButton(&frame, kBindingsEntry), nullptr);
        ASSERT_NE(visibleButton(&frame, kLedgerEntry), nullptr);
        visibleButton(&frame, kSchemesEntry)->click();
        DocumentNumberingSchemesPage* page = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (page = shownPage<DocumentNumberingSchemesPage>(frame)) != nullptr; },
                              std::chrono::seconds(10)));
        ASSERT_TRUE(listed(page, 3));
        EXPECT_EQ(page->frame()->titleLabel()->text(),
                  language == u"ar" ? QStringLiteral("مخططات الترقيم") : QStringLiteral("Numbering Schemes"));
        // Of the three demo schemes just one offers publishing.
        EXPECT_EQ(page->findChildren<design::NuvraButton*>(QStringLiteral("scheme_publish")).size(), 1);
        shoot(&frame, language + QStringLiteral("_rows_wide"));

        // One button switches both ways: this click goes from rows to cards, and the one after the
        // resize goes back to rows.
        page->findChild<design::NuvraIconButton*>(QStringLiteral("schemes_view_toggle"))->click();
        waitUntil([&] { return !page->findChildren<QWidget*>(QStringLiteral("scheme_card")).isEmpty(); });
        shoot(&frame, language + QStringLiteral("_cards_wide"));
        frame.resize(720, 900);
        // The narrow picture needs the page's compact layout, which follows the frame's width only
        // after the resize has been processed.
        ASSERT_TRUE(waitUntil([&] { return page->frame()->isCompact(); }));
        shoot(&frame, language + QStringLiteral("_cards_narrow"));
        page->findChild<design::NuvraIconButton*>(QStringLiteral("schemes_view_toggle"))->click();
        waitUntil([&] { return !page->findChildren<QWidget*>(QStringLiteral("scheme_rows")).isEmpty(); });
        shoot(&frame, language + QStringLiteral("_rows_narrow"));
        // Restores the wide frame for the remaining pictures and for the sidebar clicks further
        // down.
        frame.resize(1440, 900);

        // Typed as key events into the inner line edit, so the search runs the way it does for a
        // user. No demo scheme matches zzz, and the page must then show its empty view, not an
        // error.
        QTest::keyClicks(page->findChild<design::NuvraSearchBox*>(QStringLiteral("schemes_search"))->lineEdit(),
                         QStringLiteral("zzz"));
        ASSERT_TRUE(waitUntil([&] { return page->frame()->content() == RegistryListContent::empty; }, std::chrono::seconds(10)));
        shoot(&frame, language + QStringLiteral("_empty"));

        // A QPointer turns null when its dialog is destroyed. That lets the wait after reject tell
        // a dialog that is gone from one that is only hidden.
        QPointer<QDialog> dialog;
        // Connected before the click, as the signal could otherwise be sent before anyone listens.
        QObject::connect(page, &DocumentNumberingSchemesPage::createDialogOpened, page,
                         [&](QWidget* opened) { dialog = qobject_cast<QDialog*>(opened); });
        page->findChild<design::NuvraButton*>(QStringLiteral("btn_create_scheme"))->click();
        ASSERT_TRUE(waitUntil([&] { return dialog && dialog->isVisible(); }));
        shoot(dialog, language + QStringLiteral("_dialog"));
        dialog->reject();
        waitUntil([&] { return !dialog; });

        // A tenant outside the session is refused by the back end, and the page says so.
        DocumentNumberingSchemesPage foreign(QStringLiteral("6f1c2a10-0000-4000-8000-00000000ffff"), page->service());
        // This page has no parent and so is a window of its own; it lives on the stack and goes
        // away at the end of the lambda. It borrows the first page's service, so only the tenant
        // id differs between the two.
        foreign.resize(1100, 700);
        foreign.show();
        ASSERT_TRUE(
            waitUntil([&] { return foreign.frame()->content() == RegistryListContent::error; }, std::chrono::seconds(10)));
        // The error text can be read here because the wait above has ended with the error view. It
        // must contain the status 403, which shows that a refusal and not a lost connection caused
        // it.
        EXPECT_TRUE(foreign.state().error->contains(QStringLiteral("403"))) << foreign.state().error->toStdString();
        shoot(&foreign, language + QStringLiteral("_error"));

        auto* bindings = openFromSidebar<DocumentNumberingBindingsPage>(frame, kBindingsEntry);
        ASSERT_NE(bindings, nullptr);
        // Waits for ten visible rows although the total is twelve: the table shows part of the
        // list, while the total counts all of it.
        ASSERT_TRUE(waitUntil([&] { return !bindings->state().loading && shownCount(bindings, "binding_state") == 10; },
                              std::chrono::seconds(10)));
        EXPECT_EQ(bindings->state().total, 12);
        EXPECT_EQ(bindings->frame()->titleLabel()->text(),
                  language == u"ar" ? QStringLiteral("ربط الترقيم") : QStringLiteral("Numbering Bindings"));
        shoot(&frame, language + QStringLiteral("_bindings_table"));
        bindings->findChild<design::NuvraIconButton*>(QStringLiteral("bindings_view_toggle"))->click();
        ASSERT_TRUE(waitUntil([&] { return shownCount(bindings, "binding_card") > 0; }));
        shoot(&frame, language + QStringLiteral("_bindings_cards"));
        QPointer<CreateBindingDialog> created;
        // The static cast relies on this signal carrying the binding dialog and nothing else; the
        // type is needed for the questions about schemes below.
        QObject::connect(bindings, &DocumentNumberingBindingsPage::createDialogOpened, bindings,
                         [&](QWidget* opened) { created = static_cast<CreateBindingDialog*>(opened); });
        bindings->findChild<design::NuvraButton*>(QStringLiteral("btn_create_binding"))->click();
        // The dialog loads the schemes after it opens, so being visible is not enough for the
        // check on the selection.
        ASSERT_TRUE(waitUntil([&] { return created && created->isVisible() && !created->schemesLoading(); }));
        // The test has chosen nothing, so a value here means the dialog selects a scheme by
        // itself.
        EXPECT_EQ(created->selectedSchemeId().has_value(), true);
        shoot(created, language + QStringLiteral("_binding_dialog"));
        created->reject();
        waitUntil([&] { return !created; });

        auto* ledger = openFromSidebar<OfficialDocumentLedgerPage>(frame, kLedgerEntry);
        ASSERT_NE(ledger, nullptr);
        ASSERT_TRUE(waitUntil([&] { return !ledger->state().loading && shownCount(ledger, "ledger_number") == 10; },
                              std::chrono::seconds(10)));
        shoot(&frame, language + QStringLiteral("_ledger_list"));
        // Sends the dropdown's signal directly instead of opening its list, so the filter is
        // applied without a popup. The index depends on the order of the status choices and has to
        // follow if that order changes.
        emit ledger->findChild<design::NuvraDropdown<QString>*>(QStringLiteral("ledger_status"))->indexChosen(3);
        // A ledger row's object name ends in the entry's id, so this waits for one particular
        // entry. The bytes made by toLatin1 live until the end of the full expression, long enough
        // for the count.
        ASSERT_TRUE(waitUntil(
            [&] { return shownCount(ledger, (QStringLiteral("ledger_row_") + kVoidedWithReason).toLatin1().constData()) == 1; },
            std::chrono::seconds(10)));
        QPointer<QDialog> detail;
        QObject::connect(ledger, &OfficialDocumentLedgerPage::detailDialogOpened, ledger,
                         [&](QWidget* opened) { detail = qobject_cast<QDialog*>(opened); });
        // The button is looked up inside the voided entry's row, so the click cannot land on
        // another row's details.
        ledger->findChild<QWidget*>(QStringLiteral("ledger_row_") + kVoidedWithReason)
            ->findChild<design::NuvraIconButton*>(QStringLiteral("ledger_details"))
            ->click();
        ASSERT_TRUE(waitUntil([&] { return detail && detail->isVisible(); }));
        shoot(detail, language + QStringLiteral("_ledger_detail_voided"));
        detail->reject();
        waitUntil([&] { return !detail; });
    });
}

TEST_F(DocumentRegistryReach, TheTechnicianHasNoRegistryGroupAndEveryPageIdIsDenied) {
    asTechnician([&](EnterpriseAdminShell& frame) {
        // Here the wait is expected to run out, so it is given only two seconds.
        EXPECT_FALSE(enterprise_reach::sidebarShows(frame, kGroup, kSchemesEntry, std::chrono::seconds(2)));
        EXPECT_EQ(visibleButton(&frame, kGroup), nullptr);
        // Goes straight to the page id, past the sidebar. A missing menu entry alone would not
        // prove that the page itself is closed to the technician.
        frame.state().navigateTo(QStringLiteral("enterprise.EA_NUMBERING_SCHEMES"));
        // The shown content is the denial view of the schemes' screen code.
        QWidget* denied = enterprise_reach::shownDenialView(frame);
        ASSERT_NE(denied, nullptr);
        // The key names the screen code right after deny:, so the test can tell which screen was
        // refused and not just that something was.
        EXPECT_TRUE(denied->property("enterprisePageKey").toString().startsWith(QStringLiteral("deny:doc_numbering_schemes:")));
        auto* code = denied->findChild<QLabel*>(QStringLiteral("enterpriseDeniedScreenCode"));
        ASSERT_NE(code, nullptr);
        EXPECT_TRUE(code->text().contains(QStringLiteral("doc_numbering_schemes")));
        // The denial must take the page's place; a page built beneath it would already have
        // started to load.
        EXPECT_EQ(shownPage<DocumentNumberingSchemesPage>(frame), nullptr);

        // Pairs a page id with the screen code its denial must name.
        struct Row {
            const char* pageId;
            const char* code;
        };
        // Both pages are tried under two ids each, and both ids must lead to the same code; an
        // alias that skipped the check would show up here.
        for (const Row& row : std::vector<Row>{{"enterprise.document_registry.bindings", "doc_numbering_bindings"},
                                               {"enterprise.EA_NUMBERING_BINDINGS", "doc_numbering_bindings"},
                                               {"enterprise.document_registry.ledger", "doc_official_ledger"},
                                               {"enterprise.EA_OFFICIAL_LEDGER", "doc_official_ledger"}}) {
            frame.state().navigateTo(QString::fromLatin1(row.pageId));
            QWidget* view = nullptr;
            // The denial view of the previous page may still be shown right after navigating, so
            // the wait is for this row's code and not for just any denial. The page id is printed
            // on failure to tell the rows apart.
            ASSERT_TRUE(waitUntil([&] {
                view = enterprise_reach::shownDenialView(frame);
                return view && view->property("enterprisePageKey").toString().startsWith(QStringLiteral("deny:") + row.code);
            })) << row.pageId;
            EXPECT_EQ(shownPage<DocumentNumberingBindingsPage>(frame), nullptr);
            EXPECT_EQ(shownPage<OfficialDocumentLedgerPage>(frame), nullptr);
        }
    });
}

}  // namespace
}  // namespace nuvra
