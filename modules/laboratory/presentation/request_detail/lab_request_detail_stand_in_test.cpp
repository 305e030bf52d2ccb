/*
 * Opens the detail inside the complete laboratory shell, against the sandbox server and its demo
 * rows. Tests navigate by key, wait until the loader has stopped loading and then work on the
 * screen it built. Covered are key matching, printing, a user's own drafts, Arabic layout and the
 * error face with its retry. A recording printer, where a test installs one, stands in for the
 * real one and keeps the documents it is given.
 */
#include "modules/laboratory/presentation/request_detail/lab_request_detail_screen.h"

#include "modules/laboratory/presentation/request_detail/lab_request_detail_screen_loader.h"
#include "modules/laboratory/presentation/request_detail/request_detail_header.h"
#include "modules/laboratory/presentation/request_document/lab_request_document_html.h"
#include "modules/laboratory/presentation/request_document/request_document_printer.h"
#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/localization/localization_extension.h"
#include "sandbox/demo_rows.h"
#include "sandbox/resource_store.h"
#include "testing/demo_account_ids.h"

#include <QTest>

#include <cstring>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::waitUntil;

// The demo request that the number LAB-2026-0002 leads to, as the first test checks.
const QString kPending = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a002");

// Keeps what it was asked to print.
class RecordingDocumentPrinter final : public RequestDocumentPrinter {
public:
    // Reports success without showing anything, so the print path runs to its end unattended.
    QCoro::Task<bool> print(QWidget*, RequestDocument document) override {
        documents.push_back(std::move(document));
        co_return true;
    }
    // In order of printing; an empty list means that no document got as far as the printer.
    std::vector<RequestDocument> documents;
};

// Adds navigation by key to the shell fixture and clears the printer that a test may have
// installed.
class LabRequestDetailStandInTest : public LabStandInShellTest {
protected:
    void TearDown() override {
        // The current printer is static and would otherwise carry over into the next test.
        RequestDocumentPrinter::setCurrent(nullptr);
        LabStandInShellTest::TearDown();
    }

    // Opens a shell, navigates to the detail and returns the screen. The result is null when the
    // search ended on the error face, so callers assert it first.
    LabRequestDetailScreen* openByKey(const QString& key) {
        LaboratoryShell& frame = openShell();
        frame.state().navigateTo(QStringLiteral("lab.requests.detail"), QVariantMap{{QStringLiteral("requestUuid"), key}});
        QCoreApplication::processEvents();
        LabRequestDetailScreenLoader* loader = nullptr;
        EXPECT_TRUE(waitUntil(
            [&] {
                // The loader may be the page itself or sit inside it, so both are tried. The page
                // is asked for again in each poll, as it may not exist at first.
                loader = shell->currentPage() ? shell->currentPage()->findChild<LabRequestDetailScreenLoader*>() : nullptr;
                if (!loader) loader = qobject_cast<LabRequestDetailScreenLoader*>(shell->currentPage());
                // Loading ends with a failure as well as with a success, so an unknown key does
                // not use up the ten seconds.
                return loader && !loader->isLoading();
            },
            std::chrono::seconds(10)));
        return loader ? loader->detail() : nullptr;
    }
};

// The key has outer spaces and small letters, so this also covers how a typed number is matched to
// the stored one.
TEST_F(LabRequestDetailStandInTest, ARequestNumberOpensTheDetailWhichPrintsItsDocument) {
    auto printer = std::make_shared<RecordingDocumentPrinter>();
    RequestDocumentPrinter::setCurrent(printer);
    LabRequestDetailScreen* screen = openByKey(QStringLiteral("  lab-2026-0002 "));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->controller().request().id, kPending);
    RequestDetailHeader* header = screen->header();
    EXPECT_TRUE(header->acceptButton()->isVisibleTo(header));
    save(QStringLiteral("request_detail_en"));

    header->printButton()->click();
    // The click returns before the document is ready, so the printer's list is polled.
    ASSERT_TRUE(waitUntil([&] { return !printer->documents.empty(); }, std::chrono::seconds(10)));
    const RequestDocument& document = printer->documents.front();
    // The title is computed from the request on screen, which ties the printed document to that
    // record.
    EXPECT_EQ(document.title, labDocumentTitle(screen->controller().request()));
    EXPECT_TRUE(document.html.contains(QStringLiteral("LAB-2026-0002")));
    EXPECT_FALSE(document.qr.isNull());
    EXPECT_FALSE(document.logo.isNull());
}

// Two drafts differ in their requester: the technician is offered edit and delete for his own, and
// neither for the administrator's.
TEST_F(LabRequestDetailStandInTest, TheTechnicianEditsAndDeletesHisOwnDraftOnly) {
    signInAs(nuvra::testing::demo_ids::users::technician, nuvra::testing::demo_ids::emails::technician);
    // Stores a draft in the demo laboratory. The number ends in the id's last four characters, so
    // an id ending in e801 gives LAB-2026-e801 and the two rows stay distinct.
    const auto draftOf = [&](const char* id, const QString& requester) {
        insertDemoRow(server.resources(), QStringLiteral("laboratory_requests"), QString::fromLatin1(id),
                      Json{{"id", id},
                           {"request_number", std::string("LAB-2026-") + (id + std::strlen(id) - 4)},
                           {"intake_status", "DRAFT"},
                           {"processing_status", "NOT_RECEIVED"},
                           {"facility_id", toStdString(sandbox::demo::laboratoryFacilityId)},
                           {"requester_user_id", toStdString(requester)},
                           {"customer_organization_name", "Org"},
                           {"items", Json::array()},
                           {"tests", Json::array()},
                           {"samples", Json::array()},
                           {"collection_tasks", Json::array()},
                           {"collection_visits", Json::array()}},
                      sandbox::demo::laboratoryFacilityId);
    };
    draftOf("6f1c2a10-0000-4000-8000-00000000e801", nuvra::testing::demo_ids::users::technician);
    draftOf("6f1c2a10-0000-4000-8000-00000000e802", nuvra::testing::demo_ids::users::labAdministrator);
    struct Case {
        const char* id;
        bool offered;
    };
    for (const Case& c :
         {Case{"6f1c2a10-0000-4000-8000-00000000e801", true}, Case{"6f1c2a10-0000-4000-8000-00000000e802", false}}) {
        LabRequestDetailScreen* screen = openByKey(QString::fromLatin1(c.id));
        ASSERT_NE(screen, nullptr) << c.id;
        RequestDetailHeader* header = screen->header();
        // The button is tested for null first, so a missing button counts as not offered, the same
        // as a hidden one.
        EXPECT_EQ(header->editButton() && header->editButton()->isVisibleTo(header), c.offered) << c.id;
        EXPECT_EQ(header->deleteButton() && header->deleteButton()->isVisibleTo(header), c.offered) << c.id;
        EXPECT_FALSE(header->acceptButton() && header->acceptButton()->isVisibleTo(header)) << c.id;
        // Ends this shell before the next draft is opened, and with it the screen and header used
        // above.
        shell.reset();
    }
}

// Replaces the loaded request by one whose id the server does not know, so the page is fine but
// reading its print data fails.
TEST_F(LabRequestDetailStandInTest, PrintDataThatCannotBeReadEndsInAToastAndPrintsNothing) {
    auto printer = std::make_shared<RecordingDocumentPrinter>();
    RequestDocumentPrinter::setCurrent(printer);
    LabRequestDetailScreen* screen = openByKey(kPending);
    ASSERT_NE(screen, nullptr);
    // A copy with a different id, so the record on the server is left alone.
    LaboratoryRequestDTO unknown = screen->controller().request();
    unknown.id = QStringLiteral("6f1c2a10-0000-4000-8000-000000073099");
    screen->setRequest(unknown);
    // Must exist before the click, so that the error has a place to appear.
    design::NuvraToastHost toasts(shell.get());
    screen->header()->printButton()->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.current() != nullptr; }, std::chrono::seconds(10)));
    EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::error);
    EXPECT_FALSE(toasts.current()->message().isEmpty());
    // Leaves time for a document that might still come after the toast, before the list is
    // checked.
    QTest::qWait(100);
    EXPECT_TRUE(printer->documents.empty());
}

TEST_F(LabRequestDetailStandInTest, InArabicTheDetailReadsRightToLeft) {
    // Set before the shell opens, so the page is built in Arabic from the start.
    useLanguage(QStringLiteral("ar"));
    LabRequestDetailScreen* screen = openByKey(kPending);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->layoutDirection(), Qt::RightToLeft);
    // Mirroring must not cost width: the header stays in its wide form.
    EXPECT_FALSE(screen->header()->isCompact());
    save(QStringLiteral("request_detail_ar"));
}

// Does not use openByKey(), because it needs the loader itself to read the error and to retry.
TEST_F(LabRequestDetailStandInTest, AnUnknownKeyShowsNotFoundWithRetry) {
    LaboratoryShell& frame = openShell();
    frame.state().navigateTo(QStringLiteral("lab.requests.detail"),
                             QVariantMap{{QStringLiteral("requestUuid"), QStringLiteral("LAB-2099-0001")}});
    LabRequestDetailScreenLoader* loader = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            loader = qobject_cast<LabRequestDetailScreenLoader*>(shell->currentPage());
            if (!loader && shell->currentPage()) loader = shell->currentPage()->findChild<LabRequestDetailScreenLoader*>();
            return loader && !loader->isLoading();
        },
        std::chrono::seconds(10)));
    // The not-found text also shows that no call failed on the way, as that would have given the
    // load error.
    EXPECT_EQ(loader->errorText(), nuvra::tr("msg_request_not_found", {}, "laboratory"));
    auto* empty = loader->findChild<design::NuvraEmptyState*>(QStringLiteral("lab.request_detail.load_error"));
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(empty->actionButton(), nullptr);
    empty->actionButton()->click();
    // True right after the click, because loadRequest() shows progress before it first suspends.
    EXPECT_TRUE(loader->isLoading());
    // The second failure replaces the error face and schedules the old one for deletion, so the
    // pointer to it is not used from here on.
    ASSERT_TRUE(waitUntil([&] { return !loader->isLoading(); }, std::chrono::seconds(10)));
    EXPECT_EQ(loader->detail(), nullptr);
}

}  // namespace
}  // namespace nuvra::lab
