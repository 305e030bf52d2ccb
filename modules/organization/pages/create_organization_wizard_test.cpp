/*
 * Drives the real wizard through its fields and buttons against a fake backend and checks steps,
 * summary, request body, messages and closing. Widgets are found by the object names that the
 * wizard sets, so renaming one there breaks these tests. The fixture replaces onClose with a
 * counter, which leaves the wizard alive after it closes. The last test covers the default way of
 * leaving instead.
 */
#include "modules/organization/pages/create_organization_wizard_page.h"
#include "modules/organization/pages/organization_pages_test_support.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/localization/localization_extension.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace nuvra::organization {
namespace {

using design::NuvraButton;
using design::NuvraTextField;
using organization_test::envelope;

// Replies are registered for this path, so it must equal the one the service posts to.
const QString kCreate = QStringLiteral("/api/v1/organizations/organizations/");

class WizardTest : public organization_test::PagesTest {
protected:
    // The window is the parent and owns the wizard. It has to be shown, because press() insists on
    // visible buttons.
    CreateOrganizationWizardPage* makeWizard() {
        CreateOrganizationWizardPage::Params params;
        params.service = service();
        params.onClose = [this](QWidget*) { ++closes; };
        auto* wizard = new CreateOrganizationWizardPage(std::move(params), &window);
        wizard->resize(window.size());
        window.show();
        return wizard;
    }
    static NuvraTextField* field(QWidget* wizard, const char* name) {
        return wizard->findChild<NuvraTextField*>(QString::fromLatin1(name));
    }
    static void type(QWidget* wizard, const char* name, const QString& text) {
        NuvraTextField* f = field(wizard, name);
        // A single-line field has a line edit. QLineEdit::setText() does not emit textEdited, so
        // the signal is sent by hand to imitate typing. The multi-line description takes the other
        // branch.
        if (f->lineEdit()) {
            f->lineEdit()->setText(text);
            emit f->lineEdit()->textEdited(text);
        } else {
            f->textEdit()->setPlainText(text);
        }
    }
    static void press(QWidget* wizard, const char* button) {
        auto* b = wizard->findChild<NuvraButton*>(QString::fromLatin1(button));
        // Pressing a hidden or disabled button is a failure. The assertion leaves just this
        // helper, so the calling test carries on.
        ASSERT_TRUE(b && b->isVisible() && b->params().isEnabled()) << button;
        b->click();
    }
    // Rows count from 1, as in the object names: 1 is the code, 3 the commercial register, 4 the
    // tax number.
    static QString summary(QWidget* wizard, int row) {
        return wizard->findChild<QLabel*>(QStringLiteral("wizardSummaryValue%1").arg(row))->text();
    }
    int closes = 0;
};

TEST_F(WizardTest, StepOneRefusesBlankCodeAndNameAndBackKeepsEveryValue) {
    CreateOrganizationWizardPage* wizard = makeWizard();
    type(wizard, "lblOrganizationCode", QStringLiteral("   "));
    // The code holds three spaces and the name was never filled in. Both messages must appear
    // after one press, which shows that the second check is not skipped.
    press(wizard, "btnNext");
    EXPECT_EQ(wizard->step(), 1);
    EXPECT_EQ(field(wizard, "lblOrganizationCode")->errorLabel()->text(), nuvra::tr("msgValidationCodeRequired"));
    EXPECT_EQ(field(wizard, "lblOrganizationName")->errorLabel()->text(), nuvra::tr("msgValidationNameRequired"));
    EXPECT_FALSE(wizard->findChild<NuvraButton*>(QStringLiteral("btnBack"))->isVisible());

    type(wizard, "lblOrganizationCode", QStringLiteral("  ORG-9 "));
    type(wizard, "lblOrganizationName", QStringLiteral("Clinic"));
    type(wizard, "lblOrganizationDesc", QStringLiteral("Outpatient care"));
    press(wizard, "btnNext");
    ASSERT_EQ(wizard->step(), 2);
    type(wizard, "lblTaxNumber", QStringLiteral("TX-1"));
    auto* entity = wizard->findChild<design::DropdownView*>(QStringLiteral("legalEntityTypeChoice"));
    // Picks the third entry through the view's signal, without opening a popup. The wizard redraws
    // by a queued call, so events must be processed before the selected index is read.
    emit entity->indexChosen(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(entity->viewParams().selectedIndex, 2);
    EXPECT_EQ(wizard->legalEntityType(), "PUBLIC_JOINT_STOCK");
    press(wizard, "btnNext");
    ASSERT_EQ(wizard->step(), 3);
    EXPECT_EQ(summary(wizard, 1), "ORG-9");
    EXPECT_EQ(summary(wizard, 3), QStringLiteral("غير محدد"));
    EXPECT_EQ(summary(wizard, 4), "TX-1");
    EXPECT_EQ(summary(wizard, 5), "PUBLIC_JOINT_STOCK");
    EXPECT_EQ(summary(wizard, 6), "HEALTHCARE");

    press(wizard, "btnBack");
    press(wizard, "btnBack");
    ASSERT_EQ(wizard->step(), 1);
    // The spaces are still there: trimming applies to the summary and the request, not to the
    // field.
    EXPECT_EQ(field(wizard, "lblOrganizationCode")->text(), "  ORG-9 ");
    EXPECT_EQ(field(wizard, "lblOrganizationDesc")->text(), "Outpatient care");
    EXPECT_EQ(field(wizard, "lblTaxNumber")->text(), "TX-1");
    EXPECT_EQ(entity->viewParams().selectedIndex, 2);
    EXPECT_EQ(wizard->sector(), "HEALTHCARE");
    // Moving between steps must not contact the backend.
    EXPECT_EQ(backend.requestCount(), 0);
}

TEST_F(WizardTest, SubmitSendsTheDefaultsShowsTheReturnedNameAndCloses) {
    // The reply's name differs from the typed one on purpose, so the message can be seen to come
    // from the reply.
    backend.on("POST", kCreate).reply(201, envelope({{"id", "n1"}, {"organization_code", "ORG-9"}, {"name", "Clinic (server)"}}));
    CreateOrganizationWizardPage* wizard = makeWizard();
    type(wizard, "lblOrganizationCode", QStringLiteral(" ORG-9 "));
    type(wizard, "lblOrganizationName", QStringLiteral(" Clinic "));
    type(wizard, "lblOrganizationDesc", QStringLiteral("Outpatient care"));
    press(wizard, "btnNext");
    press(wizard, "btnNext");
    press(wizard, "btnCreateOrganization");
    // Checked straight after the press, with no wait: the flag and the loading state are set
    // before the coroutine first suspends.
    EXPECT_TRUE(wizard->isSubmitting());
    EXPECT_TRUE(wizard->findChild<NuvraButton*>(QStringLiteral("btnCreateOrganization"))->params().isLoading);
    // The wizard closes after showing its message, so the message is already there once the
    // counter reaches 1.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return closes == 1; }));
    EXPECT_EQ(toastText(), nuvra::tr("msgOrganizationCreatedSuccess") + QStringLiteral(": Clinic (server)"));
    const Json body = backend.lastRequest().json();
    // The code was typed as " ORG-9 " and the name as " Clinic "; both must arrive trimmed. The
    // entity type and sector were not touched, so the defaults are sent.
    EXPECT_EQ(body["organization_code"], "ORG-9");
    EXPECT_EQ(body["name"], "Clinic");
    EXPECT_EQ(body["legal_name"], "Clinic");
    EXPECT_EQ(body["organization_type"], "LLC");
    EXPECT_EQ(body["organization_category"], "HEALTHCARE");
    EXPECT_EQ(body["identifiers"], (Json{{"commercial_register", ""}, {"tax_number", ""}}));
    EXPECT_EQ(body["settings"], (Json{{"description", "Outpatient care"}}));
}

TEST_F(WizardTest, AFailureStaysOnTheLastStepWithAToastAndMayBeSentAgain) {
    backend.on("POST", kCreate).reply(409, Json{{"code", "ORGANIZATION_CODE_TAKEN"}, {"message", "Code taken"}});
    CreateOrganizationWizardPage* wizard = makeWizard();
    type(wizard, "lblOrganizationCode", QStringLiteral("DEMO-ORG"));
    type(wizard, "lblOrganizationName", QStringLiteral("Again"));
    press(wizard, "btnNext");
    press(wizard, "btnNext");
    press(wizard, "btnCreateOrganization");
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return !wizard->isSubmitting(); }));
    // Checks just the fixed beginning, as the rest comes from the error service.
    EXPECT_TRUE(toastText().startsWith(nuvra::tr("msgErrorFailedToCreateOrganization") + QStringLiteral(": ")));
    EXPECT_EQ(wizard->step(), 3);
    EXPECT_EQ(closes, 0);
    // The second press works only if the failure cleared submitting_; the wait for two requests
    // confirms that it was really sent again.
    press(wizard, "btnCreateOrganization");
    ASSERT_TRUE(backend.waitForRequests(2));
}

TEST_F(WizardTest, ALateAnswerAfterClosingShowsNothing) {
    // The reply is held back so that the wizard can be cancelled and destroyed while its request
    // is open.
    nuvra::testing::Route& route = backend.on("POST", kCreate).reply(201, envelope({{"id", "n1"}, {"name", "Late"}})).hold();
    QPointer<CreateOrganizationWizardPage> wizard = makeWizard();
    type(wizard, "lblOrganizationCode", QStringLiteral("LATE"));
    type(wizard, "lblOrganizationName", QStringLiteral("Late"));
    press(wizard, "btnNext");
    press(wizard, "btnNext");
    press(wizard, "btnCreateOrganization");
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return route.heldCount() == 1; }));
    press(wizard, "btn_cancel");
    EXPECT_EQ(closes, 1);
    // Deleted by hand, since the fixture's onClose merely counts. The coroutine then resumes
    // without a page.
    delete wizard.data();
    route.release();
    // Nothing signals that a message did not appear, so the test gives the late reply a fixed time
    // to arrive.
    QTest::qWait(100);
    EXPECT_EQ(toastText(), QString());
    EXPECT_EQ(closes, 1);
}

TEST_F(WizardTest, LeavingGoesBackInTheFrameWhenItCanElseHome) {
    QWidget origin;
    // No back navigator has been registered in this test yet, so the call must end at home.
    CreateOrganizationWizardPage::leave(&origin);
    EXPECT_EQ(homeCalls, 1);
    int backs = 0;
    ModuleRouteRegistry::registerShellBackNavigator([&](QWidget*) {
        ++backs;
        // Returning true reports the step back as done, so the home counter must stay at 1.
        return true;
    });
    CreateOrganizationWizardPage::leave(&origin);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(homeCalls, 1);
    // The header's close button does the same as the cancel button.
    CreateOrganizationWizardPage wizard({service(), {}});
    // This wizard has no onClose of its own, so the click reaches leave() and raises the back
    // counter from 1 to 2.
    qobject_cast<QAbstractButton*>(wizard.findChild<QWidget*>(QStringLiteral("createOrganizationClose")))->click();
    EXPECT_EQ(backs, 2);
}

}  // namespace
}  // namespace nuvra::organization
