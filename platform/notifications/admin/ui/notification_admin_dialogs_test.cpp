/*
 * Drives the administration page's dialogs through their real widgets and checks the requests that
 * follow. A test starts a page flow, takes the dialog it opened, types into fields found by object
 * name, then confirms or rejects and lets runTask bring the coroutine to its end. The flow is
 * suspended while its dialog is open, so the dialog has to be answered before runTask is called.
 * What the user entered is judged mainly from the JSON body of the recorded writes.
 */
#include "platform/notifications/admin/ui/notification_admin_dialogs.h"
#include "platform/notifications/admin/ui/notification_admin_edit_dialogs.h"

#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/notifications/admin/ui/notification_admin_ui_test_support.h"

#include <QComboBox>
#include <QLabel>

namespace nuvra {
namespace {

using namespace notifications_admin_test;
using testing::runTask;
using testing::waitUntil;

// The page is built after the base set-up and destroyed before the base tear-down, so it does not
// outlive what the base fixture provides.
class AdministrationDialogs : public AdminScreenTest {
protected:
    // The lookup is by widget type and object name together; a name that is not in the dialog
    // gives a null pointer, so a renamed field breaks the test at its first use.
    static design::NuvraTextField* field(QWidget* dialog, const char* name) {
        return child<design::NuvraTextField>(dialog, name);
    }
    // The object name sits on the dropdown view, and the combo box is reached through it.
    static QComboBox* combo(QWidget* dialog, const char* name) { return child<design::DropdownView>(dialog, name)->comboBox(); }
    static void confirm(NotificationAdminDialog* dialog) { dialog->confirmButton()->click(); }
    // Refers into the page's own snapshot and counts from zero: route(1) is the route with uuid r2
    // and code "mail".
    const NotificationProviderRouteItem& route(int i) const { return page->snapshot().providerRoutes.at(i); }

    void SetUp() override {
        AdminScreenTest::SetUp();
        page = makePage();
    }
    void TearDown() override {
        page.reset();
        AdminScreenTest::TearDown();
    }

    std::unique_ptr<NotificationAdministrationPage> page;
};

// The two checks come at different moments: a blank code keeps confirm disabled while typing, but
// the configuration is judged only on confirm, which then leaves the dialog open.
TEST_F(AdministrationDialogs, CreateProviderChecksTheCodeAndTheConfigurationBeforeClosing) {
    auto flow = page->createProvider();
    NotificationAdminDialog* dialog = openedDialog(page.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->confirmButton()->isEnabled());
    EXPECT_EQ(combo(dialog, "field_channel")->currentText(), QStringLiteral("Email"));
    EXPECT_EQ(combo(dialog, "field_provider")->currentText(), QStringLiteral("SMTP"));
    EXPECT_EQ(combo(dialog, "field_provider")->count(), 8);
    EXPECT_EQ(field(dialog, "field_precedence")->text(), QStringLiteral("100"));
    EXPECT_EQ(field(dialog, "field_config")->text(), QStringLiteral("{}"));
    // Three spaces trim to nothing, so they do not count as a code; "  mail-2 " does, and reaches
    // the request as "mail-2".
    type(field(dialog, "field_code"), QStringLiteral("   "));
    EXPECT_FALSE(dialog->confirmButton()->isEnabled());
    type(field(dialog, "field_code"), QStringLiteral("  mail-2 "));
    EXPECT_TRUE(dialog->confirmButton()->isEnabled());
    // An array is well-formed JSON but not an object, so it is refused, and the typed text stays
    // in place for correction.
    type(field(dialog, "field_config"), QStringLiteral("[1, 2]"));
    confirm(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(field(dialog, "field_config")->errorLabel()->text(), QStringLiteral("Enter a valid JSON object."));
    EXPECT_EQ(field(dialog, "field_config")->text(), QStringLiteral("[1, 2]"));
    // Setting the index from code does not count as a user's choice in Qt, so the view's
    // indexChosen signal is raised by hand on the next line. Index 3 is SMS, as the request below
    // shows.
    combo(dialog, "field_channel")->setCurrentIndex(3);
    emit child<design::DropdownView>(dialog, "field_channel")->indexChosen(3);
    // A configuration of white space alone is accepted and sent as {}, unlike the array above.
    type(field(dialog, "field_config"), QStringLiteral(" \n "));
    type(field(dialog, "field_precedence"), QStringLiteral(" 20 "));
    confirm(dialog);
    runTask(std::move(flow));
    ASSERT_EQ(writes().size(), 1u);
    // Comparing the dumped text fixes the order of the keys as well as their values. The untouched
    // secret goes out as null when a route is created.
    EXPECT_EQ(writes()[0].json().dump(),
              R"({"route_code":"mail-2","channel":"SMS","provider_adapter":"SMTP","precedence":20,"is_default":false,)"
              R"("secret_ref_key":null,"config_json":{},"healthcheck_config_json":{},"is_active":true})");
}

// Precedence is never refused: text that is not a whole number falls back to 100.
TEST_F(AdministrationDialogs, PrecedenceTexts) {
    // "1.5" is not an integer, so it gives 100 rather than 1, while " 20 " is trimmed and "-5" and
    // "+7" keep their sign.
    const std::vector<std::pair<const char*, qint64>> rows = {{"", 100},  {"ab", 100},  {" 20 ", 20},
                                                              {"-5", -5}, {"1.5", 100}, {"+7", 7}};
    for (const auto& [text, expected] : rows) {
        auto flow = page->createProvider();
        NotificationAdminDialog* dialog = openedDialog(page.get());
        type(field(dialog, "field_code"), QStringLiteral("c"));
        type(field(dialog, "field_precedence"), QString::fromLatin1(text));
        confirm(dialog);
        runTask(std::move(flow));
        // Each round adds one more write on the same page, so the last one belongs to this row.
        EXPECT_EQ(writes().back().json()["precedence"], expected) << text;
    }
}

// The draft has no active flag, so the false in the request can only come from the route being
// edited.
TEST_F(AdministrationDialogs, EditProviderStartsFromTheRouteAndKeepsItsActiveFlag) {
    auto flow = page->editProvider(route(1));
    NotificationAdminDialog* dialog = openedDialog(page.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->confirmButton()->isEnabled());
    EXPECT_EQ(field(dialog, "field_code")->text(), QStringLiteral("mail"));
    EXPECT_EQ(field(dialog, "field_precedence")->text(), QStringLiteral("20"));
    // The stored secret is not shown. Leaving the field blank means keeping it, and the request
    // below has no secret_ref_key at all, where creating a route sends null.
    EXPECT_EQ(field(dialog, "field_secret")->text(), QString());
    EXPECT_EQ(field(dialog, "field_secret")->params().label,
              QStringLiteral("Secret reference (leave blank to keep current secret)"));
    // The stored JSON is laid out with an indent of two for editing and parsed again on confirm,
    // so the request carries it in compact form.
    EXPECT_EQ(field(dialog, "field_config")->text(), QStringLiteral("{\n  \"host\": \"mail.example\",\n  \"port\": 25\n}"));
    // The adapter cannot be changed here, yet the request still names SMTP, taken from the route.
    EXPECT_EQ(child<QWidget>(dialog, "field_provider"), nullptr);
    // Confirm follows the text in both directions: emptying the code disables it, and retyping the
    // code enables it again.
    type(field(dialog, "field_code"), QString());
    EXPECT_FALSE(dialog->confirmButton()->isEnabled());
    type(field(dialog, "field_code"), QStringLiteral("mail"));
    confirm(dialog);
    runTask(std::move(flow));
    ASSERT_EQ(writes().size(), 1u);
    EXPECT_EQ(writes()[0].method, QStringLiteral("PATCH"));
    EXPECT_EQ(writes()[0].path, QStringLiteral("/api/v1/notifications/provider-routes/r2/"));
    EXPECT_EQ(writes()[0].json().dump(),
              R"({"route_code":"mail","channel":"EMAIL","provider_adapter":"SMTP","precedence":20,"is_default":false,)"
              R"("config_json":{"host":"mail.example","port":25},"is_active":false})");
}

TEST_F(AdministrationDialogs, AnUnknownCodeIsAnExtraFirstChoiceAndGoesBackUnchanged) {
    // A copy is altered, so the page's snapshot keeps its original channel.
    NotificationProviderRouteItem odd = route(0);
    odd.channel = QStringLiteral("FAX");
    auto flow = page->editProvider(odd);
    NotificationAdminDialog* dialog = openedDialog(page.get());
    // The unknown FAX is placed before the six known channels, which makes seven, and it is
    // preselected so that confirming without a change sends it back.
    EXPECT_EQ(combo(dialog, "field_channel")->count(), 7);
    EXPECT_EQ(combo(dialog, "field_channel")->itemText(0), QStringLiteral("FAX"));
    EXPECT_EQ(combo(dialog, "field_channel")->currentIndex(), 0);
    confirm(dialog);
    runTask(std::move(flow));
    EXPECT_EQ(writes().back().json()["channel"], "FAX");
    EXPECT_EQ(writes().back().json()["is_active"], true);

    // This version's language is "AR" in capitals; it is not matched to the known "ar" and so
    // appears as an extra choice under its raw code.
    auto versionFlow = page->editVersion(page->snapshot().templates[0].versions[1]);
    dialog = openedDialog(page.get());
    EXPECT_EQ(combo(dialog, "field_language")->itemText(0), QStringLiteral("AR"));
    EXPECT_EQ(combo(dialog, "field_language")->count(), 5);
    dialog->reject();
    runTask(std::move(versionFlow));
}

// The count covers every request, not just writes, so it also shows that a cancelled flow does not
// reload the page.
TEST_F(AdministrationDialogs, ClosingOrAGonePageSendsNothing) {
    const size_t before = backend.requests().size();
    auto closed = page->createTemplate();
    openedDialog(page.get())->reject();
    runTask(std::move(closed));
    auto closeButton = page->createVersion(page->snapshot().templates[0]);
    NotificationAdminDialog* dialog = openedDialog(page.get());
    child(dialog, "btn_dialog_close")->click();
    runTask(std::move(closeButton));
    EXPECT_EQ(backend.requests().size(), before);

    // The page is destroyed while the flow still waits on its dialog. The coroutine must come to
    // an end without sending the provider, although a valid code had been typed.
    auto orphan = page->createProvider();
    dialog = openedDialog(page.get());
    type(field(dialog, "field_code"), QStringLiteral("c"));
    page.reset();
    runTask(std::move(orphan));
    EXPECT_EQ(backend.requests().size(), before);
}

TEST_F(AdministrationDialogs, TemplatesAndVersions) {
    auto create = page->createTemplate();
    NotificationAdminDialog* dialog = openedDialog(page.get());
    EXPECT_FALSE(dialog->confirmButton()->isEnabled());
    type(field(dialog, "field_code"), QStringLiteral(" lab.new "));
    // Code and name are both required, so a code alone leaves confirm disabled.
    EXPECT_FALSE(dialog->confirmButton()->isEnabled());
    type(field(dialog, "field_name"), QStringLiteral("  New one "));
    EXPECT_EQ(combo(dialog, "field_category")->currentText(), QStringLiteral("Global"));
    EXPECT_EQ(combo(dialog, "field_language")->currentText(), QStringLiteral("Arabic"));
    confirm(dialog);
    runTask(std::move(create));
    EXPECT_EQ(writes().back().json().dump(),
              R"({"template_code":"lab.new","name":"New one","category":"GLOBAL","description":"","status":"ACTIVE",)"
              R"("default_locale":"ar","is_active":true})");

    auto edit = page->editTemplate(page->snapshot().templates[0]);
    dialog = openedDialog(page.get());
    EXPECT_TRUE(dialog->confirmButton()->isEnabled());
    EXPECT_EQ(combo(dialog, "field_category")->currentText(), QStringLiteral("Medical & Clinical"));
    // Description is trimmed like code and name, so the request holds "For results".
    type(field(dialog, "field_description"), QStringLiteral("  For results  "));
    confirm(dialog);
    runTask(std::move(edit));
    EXPECT_EQ(writes().back().path, QStringLiteral("/api/v1/notifications/templates/t1/"));
    EXPECT_EQ(writes().back().json()["description"], "For results");

    auto version = page->createVersion(page->snapshot().templates[0]);
    dialog = openedDialog(page.get());
    EXPECT_FALSE(dialog->confirmButton()->isEnabled());
    // A body of spaces and line breaks counts as empty.
    type(field(dialog, "field_body"), QStringLiteral(" \n "));
    EXPECT_FALSE(dialog->confirmButton()->isEnabled());
    // A blank subject becomes null, but a body with content is sent exactly as typed, with its
    // leading space and final line break. Version number 4 is not typed anywhere; the page
    // supplies it.
    type(field(dialog, "field_subject"), QStringLiteral("   "));
    type(field(dialog, "field_body"), QStringLiteral(" Hello {{ name }}\n"));
    confirm(dialog);
    runTask(std::move(version));
    EXPECT_EQ(writes().back().json().dump(),
              R"({"notification_template_uuid":"t1","version_number":4,"channel":"IN_APP","language_code":"ar",)"
              R"("subject_template":null,"body_template":" Hello {{ name }}\n","rendering_engine":"JINJA",)"
              R"("variables_schema_json":{}})");
}

TEST_F(AdministrationDialogs, PreviewChecksItsDataAndStaysBusyUntilTheResultCloses) {
    const QString path = QStringLiteral("/api/v1/notifications/versions/v1/preview/");
    // The reply is registered before the flow starts, so it is ready when confirm sends the
    // request.
    backend.on("POST", path).reply(200, envelope(Json{{"subject", ""}, {"body", "Dear Sara"}}));
    auto flow = page->previewVersion(page->snapshot().templates[0].versions[0]);
    NotificationAdminDialog* dialog = openedDialog(page.get());
    EXPECT_EQ(field(dialog, "field_preview_data")->text(), QStringLiteral("{}"));
    // The empty text is refused here, although a blank provider configuration passes. "[]" and "5"
    // parse but are not objects, and "{" does not parse.
    for (const char* bad : {"", "[]", "5", "{"}) {
        type(field(dialog, "field_preview_data"), QString::fromLatin1(bad));
        confirm(dialog);
        EXPECT_TRUE(dialog->isVisible()) << bad;
        EXPECT_EQ(field(dialog, "field_preview_data")->errorLabel()->text(), QStringLiteral("Enter a valid JSON object.")) << bad;
    }
    type(field(dialog, "field_preview_data"), QStringLiteral(" {} "));
    confirm(dialog);
    NotificationAdminDialog* result = nullptr;
    // The reply arrives asynchronously, so the test polls for the body label and goes from it to
    // the window that holds it.
    ASSERT_TRUE(waitUntil([&] {
        QLabel* shown = page->findChild<QLabel*>(QStringLiteral("preview_body"));
        result = shown == nullptr ? nullptr : qobject_cast<NotificationAdminDialog*>(shown->window());
        return result != nullptr && result->isVisible();
    }));
    EXPECT_EQ(writes().back().json().dump(), R"({"template_data":{}})");
    EXPECT_TRUE(page->isBusy());
    // The reply's subject is empty, so no subject label is made.
    EXPECT_EQ(child<QLabel>(result, "preview_subject"), nullptr);
    QLabel* body = child<QLabel>(result, "preview_body");
    EXPECT_EQ(body->text(), QStringLiteral("Dear Sara"));
    // Plain text keeps any markup in a rendered template from being interpreted.
    EXPECT_EQ(body->textFormat(), Qt::PlainText);
    EXPECT_TRUE(body->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Counted after the preview request itself, so only a reload on closing could change it.
    const size_t before = backend.requests().size();
    confirm(result);
    runTask(std::move(flow));
    EXPECT_FALSE(page->isBusy());
    EXPECT_EQ(backend.requests().size(), before);  // a preview never reloads
}

TEST_F(AdministrationDialogs, AFailedPreviewShowsNoResult) {
    backend.on("POST", QStringLiteral("/api/v1/notifications/versions/v1/preview/")).reply(500, Json{{"success", false}});
    auto flow = page->previewVersion(page->snapshot().templates[0].versions[0]);
    confirm(openedDialog(page.get()));
    runTask(std::move(flow));
    // The search takes a dialog of either kind, so the one that asked for the data must be gone as
    // well.
    EXPECT_EQ(page->findChild<NotificationAdminDialog*>(), nullptr);
    EXPECT_FALSE(page->isBusy());
}

}  // namespace
}  // namespace nuvra
