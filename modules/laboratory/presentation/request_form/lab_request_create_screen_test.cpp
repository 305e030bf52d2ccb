// The request form opened through the laboratory shell against the
// in-process stand-in, signed in as its laboratory demo users; layouts,
// summary and save states; screenshots in Arabic and English.
#include "modules/laboratory/presentation/request_form/lab_request_create_screen.h"

#include "core/config/nuvra_app_config.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/infrastructure/repositories/lab_custom_definition_store.h"
#include "modules/laboratory/lookup/requester_party_item.h"
#include "modules/laboratory/presentation/request_form/lab_form_text_field.h"
#include "modules/laboratory/presentation/request_form/lab_request_attachments_section.h"
#include "modules/laboratory/presentation/request_form/lab_request_catalog_section.h"
#include "modules/laboratory/presentation/request_form/lab_request_create_header.h"
#include "modules/laboratory/presentation/request_form/lab_request_delivery_section.h"
#include "modules/laboratory/presentation/request_form/lab_request_form_test_text.h"
#include "modules/laboratory/presentation/request_form/lab_request_requester_section.h"
#include "modules/laboratory/presentation/request_form/lab_request_summary_sidebar.h"
#include "modules/laboratory/presentation/request_form/lab_two_way_choice.h"
#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/registry/lab_page_registrar.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/file_dialog_service.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/files/nuvra_attachment_picker.h"
#include "platform/design_system/components/lookup/nuvra_entity_autocomplete.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/external/platform_file_environment.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/navigation/immersive_mode.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/network/client_test_support.h"
#include "platform/routing/service/platform_routing_service.h"
#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/files/file_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;
namespace demo = sandbox::demo;

// The two accounts differ in rights: the tests expect an approve button for this one, while the
// technician gets neither that button nor the edit form.
const QString& kLabAdmin = nuvra::testing::demo_ids::users::labAdministrator;
const QString& kLabTechnician = nuvra::testing::demo_ids::users::technician;

using test::labText;

// Drives the request form against an in-process server and reads the outcome back from that
// server. The server, the session and the shell come from the base fixture; this class adds a form
// that can stand without a shell. A test signs in first, then opens the form with openFromShell or
// openAlone, and calls renderNow after changing it so that the widget checks see the new state.
class LabRequestCreateScreenTest : public LabShellClientTest {
protected:
    // The endpoints are registered before the client is pointed at the server, so the routes exist
    // by the time the form asks for its catalog. The custom definitions are held process-wide and
    // are reset here so that an earlier test cannot leak into this one.
    void SetUp() override {
        sandbox::registerIdentityEndpoints(server);
        sandbox::registerEnterpriseEndpoints(server);
        sandbox::registerSecurityEndpoints(server);
        sandbox::registerFileEndpoints(server);
        sandbox::registerLaboratoryEndpoints(server);
        pointClientAtServer();
        LabCustomDefinitionStore::resetForTesting();
        // Starts from the desktop environment and replaces just the dialog service. The field is
        // named saveDialog, but the same scripted object also holds the answers for opening files,
        // which fillExternalRequest queues.
        PlatformFileEnvironment environment = PlatformFileEnvironment::desktop();
        environment.saveDialog = dialogs;
        PlatformFileEnvironment::setCurrent(environment);
        useLanguage(QStringLiteral("en"));
    }

    void TearDown() override {
        // The widgets go first, while the file environment, the immersive mode and the definition
        // store they may still use are as the test left them. The base fixture is torn down last,
        // since the shell belongs to it.
        shell.reset();
        form.reset();
        PlatformFileEnvironment::resetForTesting();
        ImmersiveMode::resetForTesting();
        LabCustomDefinitionStore::resetForTesting();
        LabShellClientTest::TearDown();
    }

    // The shell on the requests, then the create page as the hub opens it.
    LabRequestCreateScreen* openFromShell(std::optional<QVariantMap> args = std::nullopt) {
        LaboratoryShellParams params;
        params.initialPageId = QStringLiteral("lab.requests");
        params.platformSession = session;
        // A second call in the same test replaces the shell, so a screen pointer returned by the
        // earlier call must not be used afterwards.
        shell = std::make_unique<LaboratoryShell>(std::move(params));
        shell->resize(1280, 900);
        shell->show();
        QCoreApplication::processEvents();
        // The navigation is followed by a turn of the event loop before currentPage is read. The
        // arguments are moved in, so args is spent after this line.
        shell->state().navigateTo(QStringLiteral("lab.requests.create"), std::move(args));
        QCoreApplication::processEvents();
        // Gives null when the current page is not the request form. The wait is then skipped and
        // null is returned, so callers assert on the pointer before using it.
        auto* screen = qobject_cast<LabRequestCreateScreen*>(shell->currentPage());
        // The catalog arrives through the event loop. A test that picked from it at once would
        // find it empty.
        if (screen) waitUntil([screen] { return !screen->controller().state().catalogLoading; });
        QCoreApplication::processEvents();
        return screen;
    }

    // A form of its own, outside any shell, `width` wide.
    LabRequestCreateScreen& openAlone(int width, std::function<QSet<QString>()> capabilities = {}) {
        // The default capabilities argument is an empty function, which leaves the screen to its
        // own source of rights; a test that needs particular rights passes a function returning
        // them.
        LabRequestCreateScreenParams params;
        params.capabilities = std::move(capabilities);
        form = std::make_unique<LabRequestCreateScreen>(std::move(params));
        form->resize(width, 900);
        form->show();
        QCoreApplication::processEvents();
        // The flag is read through the member rather than a local pointer. The render afterwards
        // puts the loaded catalog into the widgets before the caller looks at them.
        waitUntil([this] { return !form->controller().state().catalogLoading; });
        form->renderNow();
        QCoreApplication::processEvents();
        return *form;
    }

    void shoot(QWidget* widget, const QString& name) {
        // Layout requests travel up one parent per turn of the loop.
        for (int turn = 0; turn < 10; ++turn) QCoreApplication::processEvents();
        // A null result means that no picture was saved. EXPECT rather than ASSERT lets the
        // remaining checks of the test still run.
        EXPECT_FALSE(nuvra::testing::saveScreenshot(widget, QStringLiteral("laboratory"), name).isNull()) << name.toStdString();
    }

    std::vector<LaboratoryRequestDTO> requestsAs(const QString& userId) {
        // Reads with a client and token of its own, so the result shows what the server stored and
        // not what the screen still holds. The repository is a local that has to outlive the
        // fetch, which holds because runTask hands back the finished result before the function
        // returns.
        ApiLabRequestRepository repository(
            nuvra::testing::clientOn(QUrl(origin), server.mintAccessToken(userId), demo::organizationId));
        return runTask(repository.fetchLaboratoryRequests(demo::laboratoryFacilityId, std::nullopt, demo::tenantId));
    }

    // Fills the form as a user would: an external requester, the first
    // catalog test, and optionally a small PDF through the file dialog.
    void fillExternalRequest(LabRequestCreateScreen& screen, const QString& name, bool withPdf) {
        // Segment 1 is the external requester. The ASSERT macros below leave this helper alone and
        // not the calling test, which carries on after a failure here.
        screen.requester()->typeChoice()->segment(1)->click();
        screen.renderNow();
        // Fetched after the switch and the render, because the requester type decides which lookup
        // is shown; the object name confirms that it is the external one.
        auto* lookup = screen.requester()->lookup();
        ASSERT_NE(lookup, nullptr);
        ASSERT_EQ(lookup->objectName(), "requester_external_party");
        // Entered as free text and not as a selected party. The name then comes back as the
        // request's customerOrganizationName, which is how the tests find their own request in the
        // list.
        lookup->selectValue(design::NuvraAutocompleteValue<RequesterPartyItem>(design::NuvraFreeText<RequesterPartyItem>{name}));
        ASSERT_FALSE(screen.controller().state().catalog.empty()) << "the stand-in's catalog is empty";
        // A copy, so that it does not depend on the catalog in the controller's state staying
        // untouched while the selection below changes that state.
        const LabTestVersionDTO first = screen.controller().state().catalog.front();
        screen.catalog()->picker()->selectValue(
            design::NuvraAutocompleteValue<LabTestVersionDTO>(design::NuvraSelectedEntity<LabTestVersionDTO>{first}));
        screen.renderNow();
        // Selecting a test fills just the entry fields. The line joins the request when the add
        // button is clicked, which the item count of 1 below confirms.
        ASSERT_TRUE(screen.catalog()->itemFields()->isVisibleTo(&screen));
        screen.catalog()->addButton()->click();
        screen.renderNow();
        ASSERT_EQ(screen.controller().state().items.size(), 1u);
        if (withPdf) {
            // The answer must be queued before pickFiles runs, since no user is there to give one.
            // The bytes travel in the picked file itself.
            dialogs->openAnswers.push_back({PickedFile{QStringLiteral("letter.pdf"), QStringLiteral("/tmp/letter.pdf"),
                                                       QByteArray("%PDF-1.4\nrequest letter\n%%EOF\n")}});
            runTask(screen.attachments()->picker()->pickFiles());
            ASSERT_EQ(screen.controller().state().attachments.size(), 1u);
        }
        screen.renderNow();
    }

    // Shared with the file environment, so answers added after SetUp still reach the picker. gtest
    // builds a new fixture for each test, so no answers carry over.
    std::shared_ptr<ScriptedFileDialogService> dialogs = std::make_shared<ScriptedFileDialogService>();
    // Owns the form made by openAlone; it stays null in tests that go through the shell.
    std::unique_ptr<LabRequestCreateScreen> form;
};

// Covers the whole path of a submit: fill, click, return to the list, then compare the stored
// request field by field.
TEST_F(LabRequestCreateScreenTest, TheLabAdminCreatesAnExternalRequestWithATestAndAPdfAndFindsItInTheRequests) {
    signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    LabRequestCreateScreen* screen = openFromShell();
    ASSERT_NE(screen, nullptr) << "the create page is not the request form";
    ASSERT_FALSE(screen->isDenied());
    // isVisibleTo asks whether the button would show if the screen were shown, so the answer does
    // not depend on the state of the window around it.
    EXPECT_TRUE(screen->header()->button(LabSaveButton::approve)->isVisibleTo(screen));
    fillExternalRequest(*screen, QStringLiteral("Walk-in Builders"), true);
    shoot(shell.get(), QStringLiteral("request_form_filled_en"));

    // A successful submit leaves the page, which may destroy the screen. The QPointer turns null
    // in that case, so the failure message below reads the form's error only while the screen
    // still exists.
    const QPointer<LabRequestCreateScreen> watched(screen);
    screen->header()->button(LabSaveButton::submit)->click();
    ASSERT_TRUE(waitUntil([this] { return shell->state().activePageId() == QLatin1String("lab.requests"); }))
        << (watched ? watched->controller().state().errorMessage.value_or(QString()).toStdString() : std::string());

    const auto requests = requestsAs(kLabAdmin);
    const auto created = std::find_if(requests.begin(), requests.end(), [](const LaboratoryRequestDTO& request) {
        return request.customerOrganizationName == QLatin1String("Walk-in Builders");
    });
    ASSERT_NE(created, requests.end());
    // Submitting leads to PENDING_APPROVAL, whereas the draft button in the technician's test
    // leads to DRAFT.
    EXPECT_EQ(created->intakeStatus, "PENDING_APPROVAL");
    EXPECT_EQ(created->items.size(), 1u);
    // The form was given no project name, so the stored one is built from the default draft text
    // and the requester: the default, then " - Walk-in Builders".
    EXPECT_EQ(created->projectName, labText("default_unnamed_draft") + " - Walk-in Builders");
    ASSERT_EQ(created->attachments.size(), 1u);
    // With the empty default, an attachment that lacks a name fails as a plain mismatch.
    EXPECT_EQ(created->attachments[0].value("name", ""), "letter.pdf");
}

// The technician may create but not approve or edit. The first half saves a draft, and the second
// half hands that same draft back to the page as an existing request.
TEST_F(LabRequestCreateScreenTest, TheTechnicianCreatesWithoutApprovalAndCannotOpenAnExistingRequest) {
    signInAs(kLabTechnician, nuvra::testing::demo_ids::emails::technician);
    LabRequestCreateScreen* screen = openFromShell();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->isDenied());
    EXPECT_FALSE(screen->header()->button(LabSaveButton::approve)->isVisibleTo(screen));
    EXPECT_FALSE(screen->summary()->button(LabSaveButton::approve)->isVisibleTo(screen));
    fillExternalRequest(*screen, QStringLiteral("Technician Customer"), false);
    // Uses the sidebar's button, while the submit test uses the header's, so both sets of save
    // buttons are exercised.
    screen->summary()->button(LabSaveButton::draft)->click();
    ASSERT_TRUE(waitUntil([this] { return shell->state().activePageId() == QLatin1String("lab.requests"); }));
    const auto requests = requestsAs(kLabTechnician);
    const auto created = std::find_if(requests.begin(), requests.end(), [](const LaboratoryRequestDTO& request) {
        return request.customerOrganizationName == QLatin1String("Technician Customer");
    });
    ASSERT_NE(created, requests.end());
    EXPECT_EQ(created->intakeStatus, "DRAFT");

    // Editing needs the update right, which the technician lacks.
    const QByteArray wire = QByteArray::fromStdString(created->toJson().dump());
    const QVariantMap record = QJsonDocument::fromJson(wire).object().toVariantMap();
    LabRequestCreateScreen* edit = openFromShell(QVariantMap{{QStringLiteral("request"), record}});
    ASSERT_NE(edit, nullptr);
    // Edit mode follows from the request being among the inputs and needs no right, so it is true
    // even though access is denied.
    EXPECT_TRUE(edit->controller().state().isEditMode());
    EXPECT_TRUE(edit->isDenied());
    // A denied page has no header and not a single button, which is stricter than finding them
    // hidden.
    EXPECT_EQ(edit->header(), nullptr);
    EXPECT_EQ(edit->findChildren<design::NuvraButton*>().size(), 0);
    shoot(shell.get(), QStringLiteral("request_form_access_denied_en"));
}

// Checks both sides of each limit, 899 against 900 and 599 against 600, in both reading
// directions.
TEST_F(LabRequestCreateScreenTest, TheSummaryMovesBesideTheBodyFrom900AndTheHeaderStacksBelow600) {
    signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // The direction is application-wide and is set before the form is built, so the form is
        // laid out in it from the start.
        QGuiApplication::setLayoutDirection(direction);
        LabRequestCreateScreen& screen = openAlone(1000);
        // The limit of 900 applies to the scroll area's viewport and not to the screen, whose
        // width also has to hold a scroll bar.
        auto* viewport = screen.findChild<QScrollArea*>(QStringLiteral("labRequestFormScroll"))->viewport();
        struct Case {
            int viewportWidth;
            bool beside;
        };
        for (const Case& c : {Case{899, false}, Case{900, true}}) {
            // The scroll bar may come or go with the width; settle on the viewport's.
            for (int attempt = 0; attempt < 3 && viewport->width() != c.viewportWidth; ++attempt) {
                // Widens or narrows the screen by what the viewport is off. If the screen is 1000
                // wide and its viewport 985, a target of 899 gives 1000 + 899 - 985 = 914. A
                // scroll bar that appears or goes changes the difference, hence up to three
                // rounds.
                screen.resize(screen.width() + c.viewportWidth - viewport->width(), 900);
                QCoreApplication::processEvents();
            }
            ASSERT_EQ(viewport->width(), c.viewportWidth);
            EXPECT_EQ(screen.isSummaryBeside(), c.beside) << c.viewportWidth;
        }
        for (const auto& [width, stacked] : {std::pair{599, true}, std::pair{600, false}}) {
            // The header is resized directly, because its stacking depends on its own width and
            // not on where the summary stands.
            screen.header()->resize(width, screen.header()->height());
            QCoreApplication::processEvents();
            EXPECT_EQ(screen.header()->isStacked(), stacked) << width;
        }
        form.reset();
    }
}

// Walks one form from empty to nearly complete and checks after each step that the summary follows
// the controller's state.
TEST_F(LabRequestCreateScreenTest, TheSummaryBadgeAndChecklistFollowTheForm) {
    signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    LabRequestCreateScreen& screen = openAlone(1200);
    // The badge warns while no requester is given and turns to info once one is, although no test
    // has been selected by then.
    EXPECT_EQ(screen.summary()->badge()->variant(), design::NuvraBadgeVariant::warning);
    QStringList texts = screen.summary()->checklistTexts();
    EXPECT_TRUE(texts.contains(labText("lbl_unspecified")));
    EXPECT_TRUE(texts.contains("0 " + labText("lbl_selected_tests_count")));
    EXPECT_FALSE(texts.contains(labText("check_collection_visit_complete")));
    // Submit stays enabled on an incomplete form; what is missing is reported after the click.
    EXPECT_TRUE(screen.header()->button(LabSaveButton::submit)->isEnabled());

    screen.requester()->typeChoice()->segment(1)->click();
    screen.renderNow();
    screen.requester()->lookup()->selectValue(
        design::NuvraAutocompleteValue<RequesterPartyItem>(design::NuvraFreeText<RequesterPartyItem>{QStringLiteral("Acme")}));
    screen.renderNow();
    EXPECT_EQ(screen.summary()->badge()->variant(), design::NuvraBadgeVariant::info);

    // Segment 1 is field collection. It opens the visit panel and adds the visit's own entries to
    // the checklist, which were absent before.
    screen.delivery()->modeChoice()->segment(1)->click();
    screen.renderNow();
    EXPECT_TRUE(screen.delivery()->visitPanel()->isVisibleTo(&screen));
    texts = screen.summary()->checklistTexts();
    EXPECT_TRUE(texts.contains(labText("check_collection_visit_complete")));
    EXPECT_TRUE(texts.contains(labText("lbl_address_required")));
    // Typing into the real line edit tests the write path as well: from the field to the
    // controller's state, and from there to the checklist.
    QTest::keyClicks(screen.delivery()->siteAddress()->lineEdit(), QStringLiteral("Road 5"));
    screen.renderNow();
    EXPECT_TRUE(screen.summary()->checklistTexts().contains(QStringLiteral("Road 5")));
    EXPECT_EQ(screen.controller().state().siteAddress, "Road 5");

    // A submit without tests names the first missing part in the banner.
    screen.header()->button(LabSaveButton::submit)->click();
    waitUntil([&screen] { return screen.controller().state().errorMessage.has_value(); });
    screen.renderNow();
    EXPECT_TRUE(screen.errorBanner()->isVisibleTo(&screen));
    EXPECT_EQ(screen.errorText()->text(), labText("err_at_least_one_test"));
    shoot(&screen, QStringLiteral("request_form_field_collection_en"));
}

// Checks the header and the sidebar alike, since each has its own set of save buttons.
TEST_F(LabRequestCreateScreenTest, WhileADraftSavesItsButtonsSpinAndEverySaveButtonIsDisabled) {
    signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    LabRequestCreateScreen& screen = openAlone(1200, [] { return QSet<QString>{QStringLiteral("*")}; });
    // Sets the flag directly instead of starting a save, so the saving state holds still while the
    // buttons are checked.
    screen.controller().update([](LabRequestCreateScreenState& state) { state.savingDraft = true; });
    screen.renderNow();
    for (LabRequestCreateHeader* header : {screen.header()}) {
        EXPECT_TRUE(header->button(LabSaveButton::draft)->params().isLoading);
        EXPECT_FALSE(header->button(LabSaveButton::approve)->params().isLoading);
        for (LabSaveButton which : {LabSaveButton::draft, LabSaveButton::approve, LabSaveButton::submit}) {
            EXPECT_FALSE(header->button(which)->params().isEnabled());
        }
    }
    EXPECT_TRUE(screen.summary()->button(LabSaveButton::draft)->params().isLoading);
    for (LabSaveButton which : {LabSaveButton::draft, LabSaveButton::approve, LabSaveButton::submit}) {
        EXPECT_FALSE(screen.summary()->button(which)->params().isEnabled());
    }
    // Saving disables the approve button but does not hide it; the "*" capability passed above is
    // what makes it show.
    EXPECT_TRUE(screen.summary()->button(LabSaveButton::approve)->isVisibleTo(&screen));
}

TEST_F(LabRequestCreateScreenTest, ScreenshotsInArabicAndEnglish) {
    signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    for (const char* language : {"ar", "en"}) {
        // The language is set before the shell is built, because sections such as the delivery one
        // take their label texts when they are constructed.
        useLanguage(QString::fromLatin1(language));
        LabRequestCreateScreen* screen = openFromShell();
        ASSERT_NE(screen, nullptr);
        fillExternalRequest(*screen, QStringLiteral("Acme"), false);
        screen->delivery()->modeChoice()->segment(1)->click();
        screen->renderNow();
        shoot(shell.get(), QStringLiteral("request_form_%1").arg(QString::fromLatin1(language)));
        // At 700 the form's viewport is below the limit of 900, so this second picture shows the
        // same filled form with the summary no longer beside the body.
        shell->resize(700, 900);
        QCoreApplication::processEvents();
        screen->renderNow();
        shoot(shell.get(), QStringLiteral("request_form_narrow_%1").arg(QString::fromLatin1(language)));
        // Dropped before the next round changes the language, so no page built in the old language
        // lives through the change.
        shell.reset();
    }
}

}  // namespace
}  // namespace nuvra::lab
