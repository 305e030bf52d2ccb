// The wizard's three steps and the structure pages on the stand-in's demo
// organization, and their error states, in Arabic and English, saved as artifacts.
#include "modules/organization/pages/create_organization_wizard_page.h"
#include "modules/organization/pages/org_structure_pages.h"
#include "modules/organization/pages/organization_pages_test_support.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/organization/organization_structure_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "testing/demo_account_ids.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

namespace nuvra::organization {
namespace {

using nuvra::testing::waitUntil;

const QString kArea = QStringLiteral("organization");
const QString& kAdmin = nuvra::testing::demo_ids::users::administrator;

// Works with two back ends at once: the sandbox server, which answers with demo data through
// standInService(), and the inherited scripted one, reached through service(), which supplies the
// error states.
class OrganizationScreenshots : public organization_test::PagesTest {
protected:
    OrganizationScreenshots() : server(sandbox::testsupport::quickSettings()) {}

    // The endpoints are registered before the server starts listening. The port is known only from
    // the result of listen(), so the origin is built last.
    void SetUp() override {
        PagesTest::SetUp();
        sandbox::registerIdentityEndpoints(server);
        sandbox::registerHomeEndpoints(server);
        sandbox::registerEnterpriseEndpoints(server);
        sandbox::registerSecurityEndpoints(server);
        sandbox::registerOrganizationStructureEndpoints(server);
        origin = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.listen()));
    }
    void TearDown() override { PagesTest::TearDown(); }

    // The font depends on the language, so pages should be created only after this call.
    void useInterface(const QString& language) {
        useLanguage(language);
        nuvra::testing::ScreenshotLook::useFontFor(language);
    }

    // Mints a fresh administrator token on each call and pairs it with the demo organization,
    // which the demo rows belong to.
    std::shared_ptr<OrganizationService> standInService() {
        return std::make_shared<OrganizationService>(
            nuvra::testing::clientOn(origin, server.mintAccessToken(kAdmin), sandbox::demo::organizationId));
    }

    static void save(QWidget* page, const QString& name) {
        QTest::qWait(300);  // the step fade ends
        QCoreApplication::processEvents();
        const QImage image = nuvra::testing::saveScreenshot(page, kArea, name);
        // An expectation, not an assertion, so one failed picture does not stop the remaining
        // ones.
        EXPECT_FALSE(image.isNull()) << name.toStdString();
    }

    // Finds the field by its object name, which must exist inside the wizard because the result is
    // used directly. setText and setPlainText replace what was there, so refilling a field does
    // not append.
    static void fill(QWidget* wizard, const char* field, const QString& text) {
        auto* f = wizard->findChild<design::NuvraTextField*>(QString::fromLatin1(field));
        // A field without a line editor is a multi-line one, and its text goes to the text editor
        // instead.
        if (f->lineEdit()) {
            f->lineEdit()->setText(text);
        } else {
            f->textEdit()->setPlainText(text);
        }
    }
    // click() runs directly connected handlers before it returns, so the next statement can
    // already work with the new step. The button must exist under this name.
    static void press(QWidget* wizard, const char* button) {
        wizard->findChild<design::NuvraButton*>(QString::fromLatin1(button))->click();
    }

    sandbox::SandboxServer server;
    QUrl origin;
    nuvra::testing::ScreenshotLook look;
};

// Each page lives in its own block and is destroyed before the next one is built. The language
// code starts every picture name, so "ar_units" and "en_units" do not overwrite each other.
TEST_F(OrganizationScreenshots, WizardStepsAndStructurePagesInBothLanguages) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        // Comes before any page is built, so texts, font and direction are right from the first
        // layout.
        useInterface(language);
        {
            // The callback does nothing, as this run stops at step 3 and never submits the wizard.
            CreateOrganizationWizardPage wizard({standInService(), [](QWidget*) {}});
            wizard.resize(1000, 820);
            wizard.show();
            // Next is pressed on an empty form on purpose: the wizard should stay on step 1 and
            // show its refusal, and the fields filled below are those of step 1.
            press(&wizard, "btnNext");
            save(&wizard, language + QStringLiteral("_wizard_step1_refused"));
            fill(&wizard, "lblOrganizationCode", QStringLiteral("NUR-CLINIC"));
            fill(&wizard, "lblOrganizationName", QStringLiteral("Nour Clinics"));
            fill(&wizard, "lblOrganizationDesc", QStringLiteral("Outpatient clinics in Baghdad"));
            save(&wizard, language + QStringLiteral("_wizard_step1"));
            press(&wizard, "btnNext");
            fill(&wizard, "lblCrNumber", QStringLiteral("CR-55120"));
            save(&wizard, language + QStringLiteral("_wizard_step2"));
            press(&wizard, "btnNext");
            // Reaching 3 shows that both later presses were accepted, so the earlier pictures were
            // taken on the intended steps. A failure here ends the whole test, the other language
            // included.
            ASSERT_EQ(wizard.step(), 3);
            save(&wizard, language + QStringLiteral("_wizard_step3"));
        }
        {
            OrgTreePage tree(standInService());
            tree.resize(900, 700);
            tree.show();
            // Loading is asynchronous; a picture taken before it ends would show the loading state
            // instead of the rows.
            ASSERT_TRUE(waitUntil([&] { return !tree.isLoading(); }));
            // Guards the expandAll() call below, which needs a real tree.
            ASSERT_NE(tree.treeWidget(), nullptr);
            save(&tree, language + QStringLiteral("_tree_collapsed"));
            tree.treeWidget()->expandAll();
            save(&tree, language + QStringLiteral("_tree_expanded"));
        }
        {
            OrgDepartmentsPage departments(standInService());
            departments.resize(900, 700);
            departments.show();
            ASSERT_TRUE(waitUntil([&] { return !departments.isLoading(); }));
            EXPECT_FALSE(departments.hasFailed());
            // A lower bound, so the demo data may gain departments without breaking the test.
            EXPECT_GE(departments.rowCount(), 6);
            save(&departments, language + QStringLiteral("_departments"));
        }
        {
            OrgUnitsPage units(standInService());
            units.resize(900, 700);
            units.show();
            ASSERT_TRUE(waitUntil([&] { return !units.isLoading(); }));
            save(&units, language + QStringLiteral("_units"));
        }
        {
            // This page takes no service, so there is no load to wait for.
            OrgPositionsPage positions;
            positions.resize(900, 400);
            positions.show();
            save(&positions, language + QStringLiteral("_positions"));
        }
        {
            // The scripted back end answers nothing: every load fails.
            OrgDepartmentsPage departments(service());
            departments.resize(900, 500);
            departments.show();
            // isLoading() turns false after a failure as well, so the wait ends here too;
            // hasFailed() is what tells the two outcomes apart.
            ASSERT_TRUE(waitUntil([&] { return !departments.isLoading(); }));
            EXPECT_TRUE(departments.hasFailed());
            save(&departments, language + QStringLiteral("_departments_error"));
            OrgTreePage tree(service());
            tree.resize(900, 500);
            tree.show();
            ASSERT_TRUE(waitUntil([&] { return !tree.isLoading(); }));
            save(&tree, language + QStringLiteral("_tree_error"));
        }
    }
}

}  // namespace
}  // namespace nuvra::organization
