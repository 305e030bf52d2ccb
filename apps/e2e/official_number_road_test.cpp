// An official number from the registry, walked through the program: the
// administrator creates a dated numbering scheme, publishes it and binds it to
// the laboratory's reports at the laboratory; lab.admin@ generates the demo
// template in the studio and asks the laboratory director's approval, whose
// approval issues it. The number in the scheme's pattern is shown in the
// studio, the hub's archive and the registry's ledger. With the binding switched
// off, the approval is refused with the message naming what to bind.

#include "apps/e2e/document_studio_road_steps.h"

#include <QDialog>
#include <QLineEdit>
#include <QRegularExpression>

namespace nuvra::e2e {
namespace {

using reporting::PlatformDocumentStudioPage;

// The same text is typed into the dialog and later used to find the scheme's row in the list, so
// the two cannot drift apart.
const QString kSchemeName = QStringLiteral("Road laboratory reports");

// Both tests go through the same people in turn: the administrator sets up the numbering, the
// laboratory administrator generates the document, and the director decides on it. Only one person
// is signed in at a time, so each change of hands is a sign-out and a new sign-in.
class OfficialNumberRoad : public DocumentStudioRoadSteps {
protected:
    OfficialNumberRoad() : DocumentStudioRoadSteps(OpenedFiles::kept, "document_registry/official_number") {}

    // The administrator's scheme "{PREFIX}/{YEAR}{MONTH}/{SEQ:5}", published and bound at the laboratory.
    void bindADatedScheme() {
        openFrameEntry(QStringLiteral("enterprise.document_registry"), QStringLiteral("enterprise.document_registry.schemes"));
        if (HasFatalFailure()) return;
        QDialog* dialog = openDialogFrom("btn_create_scheme", "create_scheme_dialog");
        ASSERT_NE(dialog, nullptr);
        QLineEdit* prefix = editorOf(dialog, "scheme_prefix");
        QLineEdit* pattern = editorOf(dialog, "scheme_pattern");
        ASSERT_TRUE(prefix && pattern);
        type(editorOf(dialog, "scheme_code"), QStringLiteral("SCH-ROAD-LAB"));
        type(editorOf(dialog, "scheme_name"), kSchemeName);
        type(prefix, QStringLiteral("LAB"));
        type(pattern, QStringLiteral("{PREFIX}/{YEAR}{MONTH}/{SEQ:5}"));
        screenshotOf(dialog, "01_scheme_dialog");
        closeThrough(dialog, "create_scheme_save");
        if (HasFatalFailure()) return;
        QLabel* name = shownWithText<QLabel>("scheme_name", kSchemeName);
        ASSERT_NE(name, nullptr);
        // The button is searched for next to this scheme's name label, since other schemes may
        // show a button with the same object name.
        auto* publish = name->parentWidget()->findChild<QAbstractButton*>(QStringLiteral("scheme_publish"));
        ASSERT_NE(publish, nullptr);
        publish->click();
        ASSERT_TRUE(waitUntil(
            [&] {
                // The label is looked up again on every poll, as the row may be rebuilt after
                // publishing. The short 200 ms limit keeps one failed lookup from using up the 15
                // s. The scheme counts as published when its row is there and no longer has a
                // publish button.
                QLabel* shown = shownWithText<QLabel>("scheme_name", kSchemeName, 200ms);
                return shown && !shown->parentWidget()->findChild<QAbstractButton*>(QStringLiteral("scheme_publish"));
            },
            15s))
            << "the scheme is published";
        screenshot("02_scheme_published");

        openFrameEntry(QStringLiteral("enterprise.document_registry"), QStringLiteral("enterprise.document_registry.bindings"));
        if (HasFatalFailure()) return;
        QDialog* binding = openDialogFrom("btn_create_binding", "create_binding_dialog");
        ASSERT_NE(binding, nullptr);
        type(editorOf(binding, "binding_document_type"), QStringLiteral("LAB_TEST_REPORT"));
        QLineEdit* scopeId = editorOf(binding, "binding_scope_id");
        ASSERT_NE(scopeId, nullptr);
        type(scopeId, QStringLiteral("6f1c2a10-0000-4000-8000-000000000100"));  // the laboratory
        // The entry is picked by the scheme's code in brackets, the code typed into the scheme
        // dialog above, so the two texts must be changed together.
        chooseInDropdown("binding_scheme_choice", {QStringLiteral("(SCH-ROAD-LAB)")});
        if (HasFatalFailure()) return;
        screenshotOf(binding, "03_binding_dialog");
        closeThrough(binding, "create_binding_save");
    }

    // The administrator signs out at home, then lab.admin@ signs in and generates the demo
    // template in the studio: `page` and `uuid`.
    void generateAsTheLaboratoryAdministrator(const QPointer<QWidget>& frame, PlatformDocumentStudioPage*& page, QString& uuid) {
        signOutAtHome(frame);
        if (HasFatalFailure()) return;
        openLaboratoryAs("lab.admin@demo.nuvra.local");
        if (HasFatalFailure()) return;
        openLaboratoryEntry("platform.reporting.library");
        if (HasFatalFailure()) return;
        // Fills `uuid` as well, which the caller later uses to find the same document when the
        // director opens it.
        page = openMonthlyInStudio(uuid);
        ASSERT_NE(page, nullptr);
        page->generateDocument();
        // The run is finished when the preview runner holds an execution uuid. Until then the wait
        // also answers inputs, for up to 60 s.
        ASSERT_TRUE(waitAnsweringInputs([&] { return page->runtime()->previewRunner->lastExecutionUuid().has_value(); }, 60s))
            << "the template is generated";
    }

    // The frame is left first, because the user menu with "logout" is reached from home.
    void signOutAtHome(const QPointer<QWidget>& frame) {
        leaveFrameForHome(frame);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout")));
        ASSERT_NE(waitFor("production_auth_screen"), nullptr);
    }
};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(OfficialNumberRoad, ABoundSchemeNumbersTheStudiosIssueInTheStudioTheArchiveAndTheLedger) {
    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);
    bindADatedScheme();
    if (HasFatalFailure()) return;

    QString uuid;
    PlatformDocumentStudioPage* page = nullptr;
    generateAsTheLaboratoryAdministrator(frame, page, uuid);
    if (HasFatalFailure()) return;
    PlatformDocumentStudioPage* approverPage = nullptr;
    QString number;
    // Fills `approverPage` and `number`. The number read here is the one that the archive and the
    // ledger are searched for below, so all three places are held to the same value.
    issueThroughTheDirector(page, uuid, QStringLiteral("04_issue"), approverPage, number);
    if (HasFatalFailure()) return;
    const QDate today = QDateTime::currentDateTimeUtc().date();
    // In March 2031 the pattern is "LAB/203103/" and exactly five digits: "LAB/203103/00042"
    // matches, "LAB/203103/42" does not. The digits themselves are left open, as the sequence may
    // stand anywhere. The month is taken in UTC, so the local time zone of the machine does not
    // change it.
    const QRegularExpression inThePattern(QStringLiteral("^LAB/%1/\\d{5}$").arg(today.toString(QStringLiteral("yyyyMM"))));
    EXPECT_TRUE(inThePattern.match(number).hasMatch()) << "the studio shows " << number.toStdString();

    reporting::DmsDocumentsArchiveTab* archive = nullptr;
    std::optional<reporting::DmsDocumentItem> listed;
    findInTheArchive(number, archive, listed);
    if (HasFatalFailure()) return;
    settledScreenshot("06_archive");
    // The laboratory session has to end before the administrator can sign in again to see the
    // ledger.
    signOutOfTheLaboratory();
    if (HasFatalFailure()) return;

    signInAs(QString::fromLatin1(kDemoEmail));
    ASSERT_TRUE(reachHome());
    frame = openEnterpriseFrame();
    ASSERT_NE(frame, nullptr);
    openFrameEntry(QStringLiteral("enterprise.document_registry"), QStringLiteral("enterprise.document_registry.ledger"));
    if (HasFatalFailure()) return;
    QLabel* entry = shownWithText<QLabel>("ledger_number", number);
    ASSERT_NE(entry, nullptr) << "the ledger lists " << number.toStdString();
    screenshot("07_ledger");
}

// The scheme of the other test is not created here: the refusal depends on the demo's own binding
// being off. The test ends with that binding still inactive.
TEST_F(OfficialNumberRoad, WithoutABindingTheApprovalIsRefusedWithWhatToConfigure) {
    // The administrator switches off the demo's only binding of the laboratory's reports.
    QPointer<QWidget> frame = openEnterpriseFrameAsAdministrator();
    ASSERT_NE(frame, nullptr);
    openFrameEntry(QStringLiteral("enterprise.document_registry"), QStringLiteral("enterprise.document_registry.bindings"));
    if (HasFatalFailure()) return;
    auto* search = waitFor<QWidget>("bindings_search");
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search->findChild<QLineEdit*>(), QStringLiteral("LAB_TEST_REPORT"));
    // The binding must be seen as ACTIVE before the click, because the switch works both ways and
    // would turn an inactive one on.
    ASSERT_NE(shownWithText<QLabel>("binding_state", QStringLiteral("ACTIVE")), nullptr);
    QAbstractButton* toggle = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto shown = root()->findChildren<QAbstractButton*>(QStringLiteral("binding_switch"));
            // Reset on every poll, so that a button from an earlier look is not kept. While the
            // search is still narrowing the list, several switches may be visible; a count of 3,
            // for example, gives false and the wait looks again. Only when exactly one is left is
            // it certain which binding `toggle` belongs to.
            toggle = nullptr;
            int count = 0;
            for (QAbstractButton* candidate : shown)
                if (candidate->isVisible()) toggle = candidate, ++count;
            return count == 1;
        },
        15s))
        << "one binding numbers the laboratory's reports";
    QTest::mouseClick(toggle, Qt::LeftButton);
    // The new state is awaited before signing out, so the approval is not asked for while the
    // binding may still be active.
    ASSERT_NE(shownWithText<QLabel>("binding_state", QStringLiteral("INACTIVE")), nullptr);
    screenshot("11_binding_off");

    QString uuid;
    PlatformDocumentStudioPage* page = nullptr;
    generateAsTheLaboratoryAdministrator(frame, page, uuid);
    if (HasFatalFailure()) return;
    askTheDirectorAndSignInAsThem(page, QStringLiteral("12_refused"));
    if (HasFatalFailure()) return;
    PlatformDocumentStudioPage* approverPage = nullptr;
    reporting::DocumentStudioIssueDialog* decision = pressApproveInStudio(uuid, QStringLiteral("12_refused"), approverPage);
    ASSERT_NE(decision, nullptr);
    QLabel* error = nullptr;
    // The assignment inside the condition is meant: it keeps the label for the checks below, and
    // its value ends the wait as soon as it is not null.
    ASSERT_TRUE(waitUntil([&] { return (error = shownIn<QLabel>(decision, QStringLiteral("issue-error"))); }, 30s))
        << "the refusal is shown";
    // Two fragments are checked instead of the whole message: the document type that has no
    // number, and the name of the place where it is bound.
    EXPECT_TRUE(error->text().contains(QStringLiteral("LAB_TEST_REPORT"))) << error->text().toStdString();
    EXPECT_TRUE(error->text().contains(QStringLiteral("Numbering bindings"))) << error->text().toStdString();
    // Asked only after the error is visible, when the decision has been answered; any earlier, a
    // missing number would prove nothing.
    EXPECT_EQ(shownIn<QLabel>(decision, QStringLiteral("issue-number")), nullptr) << "no number is made up";
    screenshotOf(decision, "13_refusal");
}

}  // namespace
}  // namespace nuvra::e2e
