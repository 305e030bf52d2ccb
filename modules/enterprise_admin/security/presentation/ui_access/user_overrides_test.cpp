// The overrides page against a scripted loopback back end: its states, the
// cards, and the add dialog's request, warnings and failures.

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_overrides_page.h"
#include "modules/enterprise_admin/security/services/security_service_test_support.h"

#include "modules/enterprise_admin/security/presentation/ui_access/user_overrides_rules.h"
#include "modules/enterprise_admin/security/repositories/scripted_client.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/localization/catalog_store.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace nuvra::ui_access {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;
using State = UserOverridesPage::State;

// The list is read from and additions are posted to this path; a removal appends the override's id
// and a slash, as in "ovr-1/".
const QString kOverrides = QStringLiteral("/api/v1/organizations/user-access-overrides/");

// The id is left unset and the person is fixed to "per-1", which the person-line checks below rely
// on. The texts are read as Latin-1, so pass plain ASCII here and give other characters through
// `reason`.
UserUIAccessOverrideDTO item(const char* type, const char* code, const char* screen, std::optional<QString> reason) {
    UserUIAccessOverrideDTO o;
    o.personId = QStringLiteral("per-1");
    o.overrideType = QString::fromLatin1(type);
    o.screenCode = QString::fromLatin1(code);
    o.screen = QString::fromLatin1(screen);
    o.reason = std::move(reason);
    return o;
}

TEST(UserOverridesRules, CardTextsAndTheAddEntry) {
    EXPECT_TRUE(overrideAllows(item("ALLOW", "A", "", std::nullopt)));
    // The comparison is exact and case-sensitive, so lower-case "allow", an unknown word and an
    // empty type all read as a denial.
    for (const char* other : {"DENY", "allow", "MAYBE", ""}) EXPECT_FALSE(overrideAllows(item(other, "A", "", std::nullopt)));
    EXPECT_EQ(overrideTitle(item("ALLOW", "", "/lab/results", std::nullopt)), QStringLiteral("/lab/results"));
    EXPECT_EQ(overrideTitle(item("ALLOW", "LAB_RESULTS", "/lab/results", std::nullopt)), QStringLiteral("LAB_RESULTS"));
    EXPECT_EQ(overridePersonLine(QStringLiteral("User"), item("DENY", "A", "", std::nullopt)), QStringLiteral("User: per-1"));
    // Here the optional holds a value, but an empty one. It must give the same line as
    // std::nullopt above, with no trailing bullet.
    EXPECT_EQ(overridePersonLine(QStringLiteral("User"), item("DENY", "A", "", QString())), QStringLiteral("User: per-1"));
    EXPECT_EQ(overridePersonLine(QStringLiteral("User"), item("DENY", "A", "", QStringLiteral("audit"))),
              QStringLiteral("User: per-1 • audit"));
    // Only one prefix goes: of two in a row, the second stays in the text.
    EXPECT_EQ(overrideSaveErrorText(QStringLiteral("Exception: Exception: refused")), QStringLiteral("Exception: refused"));
    EXPECT_EQ(overrideSaveErrorText(QStringLiteral("refused")), QStringLiteral("refused"));

    EXPECT_FALSE(readOverrideEntry(QStringLiteral("   "), QStringLiteral("A"), QStringLiteral("ALLOW"), QString()));
    // Trimming takes tabs as well as spaces, so a screen of " \t" is blank and gives no entry.
    EXPECT_FALSE(readOverrideEntry(QStringLiteral("p"), QStringLiteral(" \t"), QStringLiteral("ALLOW"), QString()));
    const auto entry =
        readOverrideEntry(QStringLiteral(" p1 "), QStringLiteral(" EA_X "), QStringLiteral("DENY"), QStringLiteral("  "));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->personId, QStringLiteral("p1"));
    EXPECT_EQ(entry->screen, QStringLiteral("EA_X"));
    // A blank reason does not reject the entry; "  " is trimmed to an empty text. QString compares
    // null and empty as equal, so this does not tell the two apart.
    EXPECT_EQ(entry->reason, QString());
}

// Scripts the two-override list before a test body runs, so a page built there finds rows to show.
// A test that needs another answer scripts the same method and path again before the read it wants
// to change.
class OverridesPage : public enterprise_test::SecurityServiceTest {
protected:
    OverridesPage() {
        const QUrl base = backend.baseUrl();
        scriptList();
    }
    // The two rows differ on purpose: the first has a screen code, a reason and ALLOW, the second
    // has only a screen and DENY. Between them they cover both title sources and both chips. It is
    // a separate method because the language loop below has to put this list back.
    void scriptList() {
        backend.on("GET", kOverrides)
            .reply(200,
                   Json{{"results",
                         Json::array(
                             {Json{{"person_id", "per-1"},
                                   {"screen", "security_audit"},
                                   {"screen_code", "security_audit"},
                                   {"override_type", "ALLOW"},
                                   {"reason", "board review"}},
                              Json{{"person_id", "per-2"}, {"screen", "/enterprise/profile"}, {"override_type", "DENY"}}})}});
    }
    // The catalog store is one instance for the whole process, so it is reset here to keep one
    // test's catalogs from reaching the next.
    ~OverridesPage() override { CatalogStore::instance().resetForTesting(); }

    static AddOverrideDialog* shownDialog() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // topLevelWidgets() lists every window of the application, hidden ones included. The
            // visibility check is what makes a closed dialog count as gone, even if its object
            // still exists.
            if (auto* dialog = qobject_cast<AddOverrideDialog*>(top); dialog && dialog->isVisible()) return dialog;
        }
        return nullptr;
    }
    static void shoot(QWidget* widget, const QString& name) {
        // Lets pending layout and paint events run first, so the picture shows the widget's
        // current state.
        QCoreApplication::processEvents();
        EXPECT_FALSE(
            testing::saveScreenshot(widget, QStringLiteral("enterprise_security"), QStringLiteral("overrides_") + name).isNull());
    }

    testing::ScreenshotLook look;
};

TEST_F(OverridesPage, ListsCardsAndShowsTheFailedStateWithRetry) {
    // Each pass builds its own page and takes it through loading, listed, failed and empty, once
    // right to left and once left to right.
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        sandbox::testsupport::SignedInStandIn::useLanguage(language);
        testing::ScreenshotLook::useFontFor(language);
        UserOverridesPage page(service.get());
        // Declared after the page so that it is destroyed before it, while the page it was given
        // still exists.
        design::NuvraToastHost toasts(&page);
        page.resize(1100, 700);
        page.show();
        // Checked before waitUntil() gets to run, because on loopback the answer can arrive soon
        // after.
        EXPECT_EQ(page.state(), State::loading);
        ASSERT_TRUE(waitUntil([&] { return page.state() != State::loading; }));
        ASSERT_EQ(page.state(), State::listed);
        QCoreApplication::processEvents();
        QStringList titles;
        for (const QLabel* label : page.list()->findChildren<QLabel*>(QStringLiteral("overrideTitle"))) titles << label->text();
        // The first title comes from screen_code; the second row has none and falls back to its
        // screen. The comparison also fixes the order, which is that of the answer.
        EXPECT_EQ(titles, (QStringList{QStringLiteral("security_audit"), QStringLiteral("/enterprise/profile")}));
        EXPECT_NE(page.list()->findChild<QWidget*>(QStringLiteral("overrideChipAllow")), nullptr);
        EXPECT_NE(page.list()->findChild<QWidget*>(QStringLiteral("overrideChipDeny")), nullptr);
        shoot(&page, QStringLiteral("list_") + language);

        // Takes the place of the scripted list for the next read, so a page already showing rows
        // has to move to the failed state.
        backend.on("GET", kOverrides).reply(500, Json{{"detail", "overrides are down"}});
        page.loadOverrides();
        ASSERT_TRUE(waitUntil([&] { return page.state() == State::failed; }));
        EXPECT_FALSE(page.errorLabel()->text().isEmpty());
        shoot(&page, QStringLiteral("failed_") + language);
        // Scripted before the click, since retry starts a new read at once. An empty result list
        // leads to the empty state and not to a list without cards.
        backend.on("GET", kOverrides).reply(200, Json{{"results", Json::array()}});
        page.findChild<design::NuvraButton*>(QStringLiteral("overridesRetry"))->click();
        ASSERT_TRUE(waitUntil([&] { return page.state() == State::empty; }));
        shoot(&page, QStringLiteral("empty_") + language);
        // The back end outlives the page of this pass. Without this the next language would start
        // from the empty answer and never reach the listed state.
        scriptList();
    }
}

TEST_F(OverridesPage, ALanguageChangeRetranslatesTheOpenPageInPlace) {
    // Starts in Arabic so that the first language of the loop, English, differs from what the page
    // was drawn in.
    sandbox::testsupport::SignedInStandIn::useLanguage(QStringLiteral("ar"));
    UserOverridesPage page(service.get());
    page.resize(1100, 700);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.state() == State::listed; }));
    auto* title = page.findChild<QLabel*>(QStringLiteral("overridesTitle"));
    auto* add = page.findChild<design::NuvraButton*>(QStringLiteral("overridesAdd"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(add, nullptr);
    // Taken after the first read has ended; each pass below compares with it to show that a
    // language change sends no further GET.
    const int calls = int(backend.requestsTo("GET", kOverrides).size());
    const auto personLines = [&] {
        QStringList lines;
        for (const QLabel* line : page.list()->findChildren<QLabel*>(QStringLiteral("overridePersonLine"))) lines << line->text();
        return lines;
    };
    for (const char* language : {"en", "tr", "ar", "en"}) {  // ends in English: later tests read the direction
        SCOPED_TRACE(language);
        // Each language differs from the one before it (ar, then en, tr, ar, en), so the title has
        // to change on every pass. Putting the same language twice in a row would fail the check
        // below.
        const QString titleBefore = title->text();
        sandbox::testsupport::SignedInStandIn::useLanguage(QString::fromLatin1(language));
        QEvent change(QEvent::LanguageChange);  // what the program sends every window
        QCoreApplication::sendEvent(&page, &change);
        // Deferred deletions wait for the event loop, and until then findChildren() still finds
        // the old cards. Without this step the count below could be 4 person lines instead of 2.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the cards drawn before
        EXPECT_NE(title->text(), titleBefore);
        EXPECT_EQ(title->text(), eaTr(QStringLiteral("eaNavUserOverrides")));
        EXPECT_EQ(add->params().label, eaTr(QStringLiteral("btnAddOverride")));
        const QStringList lines = personLines();
        ASSERT_EQ(lines.size(), 2);
        for (const QString& line : lines) EXPECT_TRUE(line.startsWith(eaTr(QStringLiteral("lblUser")))) << line.toStdString();
        // The list is drawn again from what was read: nothing is asked of the back end.
        EXPECT_EQ(page.state(), State::listed);
        EXPECT_EQ(int(backend.requestsTo("GET", kOverrides).size()), calls);
    }
}

TEST_F(OverridesPage, AddSendsTrimmedEntriesWithANullFacilityAndReloads) {
    sandbox::testsupport::SignedInStandIn::useLanguage(QStringLiteral("en"));
    UserOverridesPage page(service.get());
    design::NuvraToastHost toasts(&page);
    page.resize(1100, 700);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.state() == State::listed; }));
    // The task ends only when the dialog closes, so it is kept and not run here. Waiting for it
    // now would block, as nothing has closed the dialog yet; it is run to its end after the
    // successful save.
    auto opening = page.showAddOverrideDialog();
    AddOverrideDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = shownDialog()) != nullptr; }));
    EXPECT_EQ(dialog->overrideType(), QStringLiteral("ALLOW"));

    // Blanks only: a warning and no request.
    dialog->personInput()->setText(QStringLiteral("   "));
    dialog->screenInput()->setText(QStringLiteral("EA_SECURITY_AUDIT"));
    // runTask() returns when the save is over, so the absence of a POST below is final and not
    // just early. The screen is filled in, which leaves the blank person as the only cause.
    runTask(dialog->save());
    EXPECT_TRUE(backend.requestsTo(QStringLiteral("POST"), kOverrides).empty());
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::warning);

    // A refusal: the error toast without its "Exception: ", the entries kept.
    backend.on("POST", kOverrides).reply(400, Json{{"detail", "Exception: Unknown screen code."}});
    // The spaces around both entries are there to be trimmed: the request further down must carry
    // "per-9" and "security_audit".
    dialog->personInput()->setText(QStringLiteral("  per-9 "));
    dialog->screenInput()->setText(QStringLiteral(" security_audit "));
    dialog->reasonInput()->setText(QStringLiteral("   "));
    dialog->chooseType(QStringLiteral("DENY"));
    dialog->chooseType(QString());  // an empty choice is ignored
    shoot(dialog, QStringLiteral("dialog_en"));
    runTask(dialog->save());
    // A refused save has to release the saving state and leave the dialog open, because the same
    // dialog is saved again below.
    EXPECT_FALSE(dialog->isSaving());
    EXPECT_TRUE(dialog->isVisible());
    // The field keeps its spaces, since trimming works on a copy of the text. The person finds
    // exactly what was typed.
    EXPECT_EQ(dialog->personInput()->text(), QStringLiteral("  per-9 "));
    auto* toast = toasts.current();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->type(), design::NuvraSnackBarType::error);

    backend.on("POST", kOverrides).reply(201, Json::object());
    // Counted before the save, so any larger number afterwards must come from the reload.
    const size_t reads = backend.requestsTo(QStringLiteral("GET"), kOverrides).size();
    // Recorded, not sampled: on loopback the reload can end before the save's task does.
    std::vector<State> shownStates;
    auto* section = page.findChild<QStackedWidget*>(QStringLiteral("overridesSection"));
    ASSERT_NE(section, nullptr);
    // Casting the index works only while the stack holds its pages in the order of State: loading
    // 0, failed 1, empty 2, listed 3. The signal comes only on a change, and the page is listed at
    // this point, so the move to loading is recorded.
    QObject::connect(section, &QStackedWidget::currentChanged, &page, [&](int index) { shownStates.push_back(State(index)); });
    runTask(dialog->save());
    // Ends only because the successful save closed the dialog; if it stayed open, this would not
    // complete.
    runTask(std::move(opening));
    EXPECT_EQ(shownDialog(), nullptr);
    const auto posts = backend.requestsTo(QStringLiteral("POST"), kOverrides);
    // Three saves gave two requests: the blank one sent nothing, the second was refused and the
    // third accepted. The last request is therefore the accepted one.
    ASSERT_EQ(posts.size(), 2u);
    const Json body = posts.back().json();
    EXPECT_EQ(body["person_id"], "per-9");
    EXPECT_EQ(body["screen"], "security_audit");
    // The dialog has no facility field, yet the member is sent, as an explicit null. A blank
    // reason, by contrast, goes out as an empty string.
    EXPECT_TRUE(body["facility"].is_null());
    EXPECT_EQ(body["override_type"], "DENY");
    EXPECT_EQ(body["reason"], "");
    // First wait for the reload's request to arrive, then for the page to leave loading. The
    // second wait alone could pass before the reload had started.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo(QStringLiteral("GET"), kOverrides).size() > reads; }));
    ASSERT_TRUE(waitUntil([&] { return page.state() != State::loading; }));
    ASSERT_FALSE(shownStates.empty());
    EXPECT_EQ(shownStates.front(), State::loading);  // the reload shows the indicator first
}

TEST_F(OverridesPage, ACardWithAnIdRemovesItsOverrideAndARefusalKeepsTheList) {
    sandbox::testsupport::SignedInStandIn::useLanguage(QStringLiteral("en"));
    // Replaces the fixture's list before the page is built. Only the first row has an id; the
    // second has neither an id nor an override type and must still be listed.
    backend.on("GET", kOverrides)
        .reply(
            200,
            Json{
                {"results",
                 Json::array(
                     {Json{{"id", "ovr-1"}, {"person_id", "per-1"}, {"screen_code", "security_audit"}, {"override_type", "DENY"}},
                      Json{{"person_id", "per-2"}, {"screen", "/enterprise/profile"}}})}});
    UserOverridesPage page(service.get());
    design::NuvraToastHost toasts(&page);
    page.resize(1100, 700);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.state() == State::listed; }));
    QCoreApplication::processEvents();
    // Only an override the server names can be removed.
    const auto removes = page.list()->findChildren<design::NuvraButton*>(QStringLiteral("overrideRemove"));
    // An assertion that stops the test, because front() below needs an element.
    ASSERT_EQ(removes.size(), 1);
    const QString path = kOverrides + QStringLiteral("ovr-1/");

    backend.on("DELETE", path).reply(404, Json{{"code", "NOT_FOUND"}, {"message", "The override no longer exists."}});
    removes.front()->click();
    // The click starts the removal and returns no task to run, so the toast is the sign that the
    // refusal has come back.
    ASSERT_TRUE(waitUntil([&] { return toasts.current() != nullptr; }));
    EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::error);
    EXPECT_TRUE(toasts.current()->message().contains(QStringLiteral("The override no longer exists.")))
        << toasts.current()->message().toStdString();
    EXPECT_EQ(page.state(), State::listed);
    // A refused removal leaves the rows as they were read, including the one that was asked to go.
    EXPECT_EQ(page.overrides().size(), 2u);

    backend.on("DELETE", path).reply(204, nullptr);
    // Both answers are in place before the click, since the reload follows the deletion without a
    // further step from the test.
    backend.on("GET", kOverrides).reply(200, Json{{"results", Json::array()}});
    // The button is looked up again, so the test does not depend on whether the cards were redrawn
    // after the refusal.
    page.list()->findChild<design::NuvraButton*>(QStringLiteral("overrideRemove"))->click();
    ASSERT_TRUE(waitUntil([&] { return page.state() == State::empty; }));
    // One refused and one accepted attempt; the refusal did not prevent a second try on the same
    // card.
    EXPECT_EQ(backend.requestsTo(QStringLiteral("DELETE"), path).size(), 2u);
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::success);
}

TEST_F(OverridesPage, AClosedDialogStillReloadsAfterItsSaveSucceeds) {
    UserOverridesPage page(service.get());
    page.show();
    ASSERT_TRUE(waitUntil([&] { return page.state() == State::listed; }));
    auto opening = page.showAddOverrideDialog();
    AddOverrideDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = shownDialog()) != nullptr; }));
    // The delay keeps the request under way long enough for the dialog to be cancelled before the
    // answer comes.
    backend.on("POST", kOverrides).delay(300).reply(201, Json::object());
    dialog->personInput()->setText(QStringLiteral("per-9"));
    dialog->screenInput()->setText(QStringLiteral("security_audit"));
    const size_t reads = backend.requestsTo(QStringLiteral("GET"), kOverrides).size();
    auto saving = dialog->save();
    // save() runs up to its first wait before it returns, so the saving state is already set here.
    EXPECT_TRUE(dialog->isSaving());
    dialog->cancelButton()->click();
    // Finishing the opening first is the point of the test: the dialog is closed while its save
    // still waits. The `dialog` pointer is not used from here on, since the closed dialog may no
    // longer exist.
    runTask(std::move(opening));
    runTask(std::move(saving));
    // The reload must come from the save's own success, as the dialog that started it is already
    // closed.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo(QStringLiteral("GET"), kOverrides).size() > reads; }));
}

}  // namespace
}  // namespace nuvra::ui_access
