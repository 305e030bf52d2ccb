#pragma once

// What the laboratory roads share: the laboratory opened as a person signs
// in, the requests hub searched and a row opened, the detail's actions and
// the questions and file dialogs answered.

#include "apps/e2e/road_fixture.h"

namespace nuvra::e2e {

class LaboratoryRoad : public RoadFixture {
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

    // The hub's new request form.
    void openRequestForm() {
        auto* create = waitFor<QAbstractButton>("lab.requests.create");
        ASSERT_NE(create, nullptr);
        create->click();
        ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.requests.create")));
    }

    // An outside customer, added by its typed name.
    void chooseExternalCustomer(const QString& customer) {
        QWidget* requester = waitFor("labRequestRequesterSection");
        ASSERT_NE(requester, nullptr);
        auto* external = requester->findChild<QAbstractButton*>(QStringLiteral("labChoiceSegment1"));
        ASSERT_NE(external, nullptr);
        external->click();
        QWidget* party = waitFor("requester_external_party");
        ASSERT_NE(party, nullptr);
        auto* partyText = party->findChild<QLineEdit*>(QStringLiteral("nuvra_autocomplete_text_field"));
        type(partyText, customer);
        ASSERT_TRUE(suggestionsShown()) << "the party lookup answers";
        QTest::keyClick(partyText, Qt::Key_Down);
        QTest::keyClick(partyText, Qt::Key_Return);
    }

    // Picks the first test the catalog suggests for `search` and adds it.
    void addCatalogTest(const QString& search) {
        QWidget* picker = waitFor("labCatalogTestPicker");
        ASSERT_NE(picker, nullptr);
        auto* testText = picker->findChild<QLineEdit*>(QStringLiteral("nuvra_autocomplete_text_field"));
        type(testText, search);
        ASSERT_TRUE(suggestionsShown()) << "the catalog suggests the test";
        QTest::keyClick(testText, Qt::Key_Down);
        QTest::keyClick(testText, Qt::Key_Return);
        auto* add = waitFor<QAbstractButton>("labAddTestItem");
        ASSERT_NE(add, nullptr);
        ASSERT_TRUE(waitUntil([&] { return add->isEnabled(); }, 5s));
        add->click();
    }

    // Sends the request form, which returns to the requests.
    void submitForm() {
        auto* submit = waitFor<QAbstractButton>("labRequestSubmit");
        ASSERT_NE(submit, nullptr);
        submit->click();
        ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.requests"))) << "the form returns to the requests";
    }

    // Accepts the request on screen at intake with the customer's letter `reference`; `dialogStep`
    // names a screenshot of the filled dialog.
    void acceptAtIntake(const char* reference, const char* dialogStep = nullptr) {
        auto* accept = detailAction("lab.request_detail.accept");
        ASSERT_NE(accept, nullptr);
        accept->click();
        QWidget* dialog = waitFor("lab.request_detail.accept_dialog");
        ASSERT_NE(dialog, nullptr);
        type(dialog->findChild<QWidget*>(QStringLiteral("lab.request_detail.accept_dialog.reference")),
             QString::fromLatin1(reference));
        if (dialogStep) screenshotOf(dialog, dialogStep);
        auto* confirm = dialog->findChild<QAbstractButton*>(QStringLiteral("lab.request_decision.confirm"));
        ASSERT_NE(confirm, nullptr);
        confirm->click();
        ASSERT_TRUE(waitUntil([&] { return detailAction("lab.request_detail.accept", 50ms) == nullptr; }, 15s))
            << "the accepted request offers no intake decision";
    }

    // Prints the official document of the request on screen to a PDF file, one A4 page,
    // kept among the artifacts as `name`_document.pdf.
    void printDocument(const char* name) {
        auto* print = detailAction("lab.request_detail.print");
        ASSERT_NE(print, nullptr);
        print->click();
        const QString pdf = output.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
        printToPdf(pdf, name);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(waitUntil([&] { return QFile(pdf).size() > 0; }, 15s)) << "the document is printed";
        QTest::qWait(300);
        EXPECT_EQ(pdfPages(pdf), 1);
        QFile::copy(pdf, QDir(artifacts).filePath(QString::fromLatin1(name) + QStringLiteral("_document.pdf")));
    }

    QTemporaryDir output;
};

}  // namespace nuvra::e2e
