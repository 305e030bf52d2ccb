// A laboratory request's road through the compiled application against the
// stand-in process: the laboratory administrator creates a request, opens
// it, accepts it at intake, prints its official document to a PDF file and
// deletes a draft; the technician then sees only print on a pending request.

#include "apps/e2e/road_fixture.h"

namespace {

using namespace nuvra::e2e;

constexpr char kCustomer[] = "Road Builders Cooperative";
constexpr char kProject[] = "Harbour access road 073";
constexpr char kDraftNumber[] = "LAB-2026-0001";

class RequestRoad : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        useArtifacts("laboratory/e2e");
        ASSERT_TRUE(output.isValid());
    }

    void openLaboratoryAs(const char* email) {
        signInAs(QString::fromLatin1(email));
        if (HasFatalFailure()) return;
        ASSERT_TRUE(waitUntil(
            [&] {
                if (waitFor("LaboratoryShell", 50ms) != nullptr) return true;
                if (auto* choose = waitForPrefix<QAbstractButton>("facilitySelect:", 50ms)) choose->click();
                if (auto* open = waitFor<QAbstractButton>("btnOpenApp:6f1c2a10-0000-4000-8000-000000002001", 50ms)) open->click();
                return false;
            },
            30s))
            << email << " reaches the laboratory";
    }

    void openRequestsHub() {
        auto* entry = waitFor<QAbstractButton>("labNavItem:lab.requests");
        ASSERT_NE(entry, nullptr);
        entry->click();
        ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.requests")));
    }

    // Searches the hub for `text` and clicks the row it leaves, as a person picks a request.
    void openRowShowing(const QString& text) {
        QWidget* hub = waitFor("lab.requests");
        ASSERT_NE(hub, nullptr);
        // The hub may show its cached list first; a refresh reads the back end's.
        if (auto* refresh = waitFor<QAbstractButton>("lab.requests.refresh", 2s)) refresh->click();
        QLineEdit* search = nullptr;
        for (auto* edit : hub->findChildren<QLineEdit*>(QStringLiteral("nuvra_search_box_input")))
            if (edit->isVisible()) search = edit;
        type(search, text);
        // The search leaves the one request it names.
        QTableView* view = nullptr;
        const bool listed = waitUntil(
            [&] {
                for (QTableView* candidate : root()->findChildren<QTableView*>())
                    if (candidate->isVisible() && candidate->model() && candidate->model()->rowCount() == 1) view = candidate;
                return view != nullptr;
            },
            15s);
        if (!listed) screenshot("request_failed_search");
        ASSERT_TRUE(listed) << "the hub lists " << text.toStdString();
        const QModelIndex first = view->model()->index(0, 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
        ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.requests.detail")));
        ASSERT_NE(waitFor("lab.request_detail", 15s), nullptr);
    }

    QAbstractButton* detailAction(const char* name, std::chrono::milliseconds limit = 5s) {
        return waitFor<QAbstractButton>(name, limit);
    }

    // The confirming button of the question on screen.
    QAbstractButton* confirmationButton() {
        QAbstractButton* found = nullptr;
        waitUntil(
            [&] {
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (!window->isVisible()) continue;
                    for (auto* button : window->findChildren<QAbstractButton*>(QStringLiteral("nuvra_confirmation_confirm")))
                        if (button->isVisible()) found = button;
                }
                return found != nullptr;
            },
            5s);
        return found;
    }

    QTemporaryDir output;
};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(RequestRoad, TheAdministratorCreatesAcceptsPrintsAndDeletesAndTheTechnicianOnlyPrints) {
    startClient();
    openLaboratoryAs("lab.admin@demo.nuvra.local");
    if (HasFatalFailure()) return;
    openRequestsHub();
    if (HasFatalFailure()) return;
    screenshot("request_01_hub");

    // A new request for an outside customer with the slump test.
    auto* create = waitFor<QAbstractButton>("lab.requests.create");
    ASSERT_NE(create, nullptr);
    create->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.requests.create")));
    QWidget* requester = waitFor("labRequestRequesterSection");
    ASSERT_NE(requester, nullptr);
    auto* external = requester->findChild<QAbstractButton*>(QStringLiteral("labChoiceSegment1"));
    ASSERT_NE(external, nullptr);
    external->click();
    QWidget* party = waitFor("requester_external_party");
    ASSERT_NE(party, nullptr);
    auto* partyText = party->findChild<QLineEdit*>(QStringLiteral("nuvra_autocomplete_text_field"));
    type(partyText, QString::fromLatin1(kCustomer));
    // The lookup offers to add the typed name as a new outside party.
    ASSERT_TRUE(suggestionsShown()) << "the party lookup answers";
    QTest::keyClick(partyText, Qt::Key_Down);
    QTest::keyClick(partyText, Qt::Key_Return);
    type(waitFor("labField:lbl_reference_project"), QString::fromLatin1(kProject));
    QWidget* picker = waitFor("labCatalogTestPicker");
    ASSERT_NE(picker, nullptr);
    auto* testText = picker->findChild<QLineEdit*>(QStringLiteral("nuvra_autocomplete_text_field"));
    type(testText, QStringLiteral("Slump"));
    ASSERT_TRUE(suggestionsShown()) << "the catalog suggests the test";
    QTest::keyClick(testText, Qt::Key_Down);
    QTest::keyClick(testText, Qt::Key_Return);
    auto* add = waitFor<QAbstractButton>("labAddTestItem");
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(waitUntil([&] { return add->isEnabled(); }, 5s));
    add->click();
    screenshot("request_02_form");
    auto* submit = waitFor<QAbstractButton>("labRequestSubmit");
    ASSERT_NE(submit, nullptr);
    submit->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.requests"))) << "the form returns to the requests";

    // The new request, found by its project, opened and accepted at intake with the customer's letter.
    openRowShowing(QString::fromLatin1(kProject));
    if (HasFatalFailure()) return;
    screenshot("request_03_detail_pending");
    auto* accept = detailAction("lab.request_detail.accept");
    ASSERT_NE(accept, nullptr);
    accept->click();
    QWidget* dialog = waitFor("lab.request_detail.accept_dialog");
    ASSERT_NE(dialog, nullptr);
    type(dialog->findChild<QWidget*>(QStringLiteral("lab.request_detail.accept_dialog.reference")),
         QStringLiteral("REC-2026-0099"));
    screenshotOf(dialog, "request_04_accept_dialog");
    auto* confirm = dialog->findChild<QAbstractButton*>(QStringLiteral("lab.request_decision.confirm"));
    ASSERT_NE(confirm, nullptr);
    confirm->click();
    ASSERT_TRUE(waitUntil([&] { return detailAction("lab.request_detail.accept", 50ms) == nullptr; }, 15s))
        << "the accepted request offers no intake decision";
    screenshot("request_05_detail_accepted");

    // Its official document, printed to a PDF file: one A4 page.
    auto* print = detailAction("lab.request_detail.print");
    ASSERT_NE(print, nullptr);
    print->click();
    const QString pdf = output.filePath(QStringLiteral("request.pdf"));
    printToPdf(pdf, "request_06_print_dialog");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return QFile(pdf).size() > 0; }, 15s)) << "the document is printed";
    QTest::qWait(300);
    EXPECT_EQ(pdfPages(pdf), 1);
    QFile::copy(pdf, QDir(artifacts).filePath(QStringLiteral("request_07_document.pdf")));

    // A draft deleted from its detail ends on the requests.
    openRequestsHub();
    if (HasFatalFailure()) return;
    openRowShowing(QString::fromLatin1(kDraftNumber));
    if (HasFatalFailure()) return;
    auto* remove = detailAction("lab.request_detail.delete");
    ASSERT_NE(remove, nullptr);
    remove->click();
    QAbstractButton* yes = confirmationButton();
    ASSERT_NE(yes, nullptr);
    screenshotOf(yes, "request_08_delete_dialog");
    yes->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.requests")));
    screenshot("request_09_deleted");

    // The technician sees only print on a pending request.
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout"), "labUserMenu"));
    ASSERT_NE(waitFor("production_auth_screen"), nullptr);
    openLaboratoryAs("lab.technician@demo.nuvra.local");
    if (HasFatalFailure()) return;
    openRequestsHub();
    if (HasFatalFailure()) return;
    openRowShowing(QStringLiteral("LAB-2026-0110"));
    if (HasFatalFailure()) return;
    EXPECT_NE(detailAction("lab.request_detail.print"), nullptr);
    for (const char* name :
         {"lab.request_detail.accept", "lab.request_detail.reject", "lab.request_detail.edit", "lab.request_detail.delete"})
        EXPECT_EQ(detailAction(name, 300ms), nullptr) << name;
    screenshot("request_10_technician_detail");
}

}  // namespace
