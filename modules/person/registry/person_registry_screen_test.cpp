// The registry screen against the in-process stand-in's demo organization:
// table, cards, details sheet and form in Arabic and English (saved as
// artifacts), create, search, edit, the linked person's lock and failures.
#include "modules/person/registry/person_registry_screen.h"
#include "modules/person/profile/user_profile_settings_screen.h"
#include "modules/person/registry/enterprise_people_registrar.h"
#include "modules/person/registry/person_card_tile.h"
#include "modules/person/registry/person_details_sheet.h"
#include "modules/person/registry/person_form_modal.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/inputs/screen_window_test_support.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/navigation/page_registry.h"
#include "platform/network/client_test_support.h"
#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/demo_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/people/people_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "sandbox/security/security_store.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace std::chrono_literals;
using nuvra::testing::waitUntil;
using person_registry::KpiTile;
using person_registry::PersonCardTile;
using person_registry::PersonDetailsSheet;
using Content = PersonRegistryScreen::Content;

const QString& kAdmin = nuvra::testing::demo_ids::users::administrator;
const QString& kTechnician = nuvra::testing::demo_ids::users::technician;
const QString kArea = QStringLiteral("people");

// Drives the real screen over HTTP against a server in the same process. Each test gets its own
// server, window and toast host. SetUp prepares these but creates no screen: a test calls open()
// for that, after adding any server data the first load depends on.
class PersonRegistryScreenTest : public ::testing::Test {
protected:
    PersonRegistryScreenTest() : server(sandbox::testsupport::quickSettings()) {}

    void SetUp() override {
        sandbox::registerIdentityEndpoints(server);
        sandbox::registerAccountLookupEndpoints(server);
        sandbox::registerSecurityEndpoints(server);
        sandbox::registerPeopleEndpoints(server);
        // listen() supplies the port, so the origin can only be built once the endpoints are
        // registered and the server is up.
        origin = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.listen()));
        // The engine's state is static and outlives a test. Without the reset and a new store, a
        // language set by one test would carry over to the next.
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        useLanguage(QStringLiteral("ar"));
        design::testsupport::frameScreenWindow(window, 1280, 860, toasts);
    }
    void TearDown() override { design::testsupport::closeScreenWindow(screen, toasts); }

    // Language, layout direction and screenshot font change together, since a mismatch would show
    // Arabic in a left-to-right layout or with the wrong font. Any language other than "ar" is
    // laid out left to right.
    static void useLanguage(const QString& language) {
        nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(language));
        const bool arabic = language == QLatin1String("ar");
        QGuiApplication::setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
        nuvra::testing::ScreenshotLook::useFontFor(language);
    }

    // A fresh screen signed in as `userId`, after its first load.
    PersonRegistryScreen& open(const QString& userId = kAdmin, int width = 1280) {
        // On the first call the pointer is null and the delete does nothing. On a later call, as
        // in the language loop, it destroys the old screen, which also takes it out of the
        // window's layout, so two screens never share the window.
        delete screen.data();
        auto client = std::make_shared<PersonApiClient>(
            nuvra::testing::clientOn(origin, server.mintAccessToken(userId), sandbox::demo::organizationId));
        // The window owns the screen as its parent; the QPointer member only watches it and turns
        // null when it is destroyed.
        screen = new PersonRegistryScreen(client, &window);
        window.layout()->addWidget(screen);
        window.resize(width, 860);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
        return *screen;
    }
    // Waits up to 10 seconds for the service to be idle, then runs the event loop for another 50
    // ms so that queued rendering is done before the checks. A load that has not started also
    // counts as idle, so whatever triggers the load must come before this call.
    void settle() {
        EXPECT_TRUE(waitUntil([&] { return !screen->service().isLoading(); }, 10s));
        QTest::qWait(50);
    }
    // Layout, and the switch between table and cards, follow from events, so they need a moment of
    // event loop before a test looks at them.
    void resizeTo(int width) {
        window.resize(width, 860);
        QTest::qWait(50);
    }
    // Searches the window's whole widget tree for the first visible T; with the default null name,
    // every object name matches. Hidden widgets are passed over, so a sheet or form that is closed
    // but not yet deleted counts as gone. Returns null when there is none.
    template <typename T = QWidget>
    T* visible(const QString& name = {}) const {
        for (T* w : window.findChildren<T*>(name)) {
            if (w->isVisible()) return w;
        }
        return nullptr;
    }
    // The form appears some time after the press, so this polls for up to 3 seconds. The
    // assignment inside the condition keeps the widget that ended the wait; after a timeout the
    // result is null, which callers must check.
    PersonFormModal* openForm() const {
        PersonFormModal* form = nullptr;
        waitUntil([&] { return (form = visible<PersonFormModal>()) != nullptr; }, 3s);
        return form;
    }
    // setText replaces the whole content, so an edit form's old value does not need clearing. The
    // field must exist under root, because the result of findChild is used directly.
    static void fill(PersonFormModal* form, const char* field, const QString& text) {
        form->findChild<design::NuvraTextField*>(QString::fromLatin1(field))->lineEdit()->setText(text);
    }
    // ASSERT_NE leaves only this helper when the button is missing: the failure is recorded but
    // the calling test carries on. click() has no effect on a disabled button.
    static void press(QWidget* root, const char* name) {
        auto* button = root->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    // Types through key events, as a user would, and submits with Return. Clearing first keeps
    // text left from an earlier step out of the query, and an empty text removes the search. The
    // 20 ms pause lets the load begin, since settle() would otherwise see an idle service.
    void search(const QString& text) {
        QLineEdit* edit = screen->searchBox()->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::qWait(20);
        settle();
    }
    // Sends a mouse press and release to the inner card widget. The position is in that widget's
    // own coordinates, hence its own rect's centre.
    void tap(PersonRegistryScreen& s, KpiTile tile) {
        QWidget* card = s.kpiCard(tile)->card();
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        settle();
    }
    // Gives an empty string when no toast is up, so an empty result also serves as the check that
    // nothing was reported.
    QString toastText() const { return toasts->current() ? toasts->current()->message() : QString(); }
    // Lets events run for 150 ms so that the picture shows a settled widget. A null result from
    // saving fails the test without ending it.
    static void shoot(QWidget* widget, const QString& name) {
        QTest::qWait(150);
        EXPECT_FALSE(nuvra::testing::saveScreenshot(widget, kArea, name).isNull()) << name.toStdString();
    }

    // Members are destroyed in reverse order: the toast host goes before the window, and both go
    // before the server. The screen is already closed by then, in TearDown.
    sandbox::SandboxServer server;
    QUrl origin;
    nuvra::testing::ScreenshotLook look;
    QWidget window;
    std::unique_ptr<design::NuvraToastHost> toasts;
    QPointer<PersonRegistryScreen> screen;
};

// Walks the same path once per language. The registry's own texts are fixed in Arabic, so the
// Arabic literals below hold in the English pass too.
TEST_F(PersonRegistryScreenTest, TableCardsSheetAndFormInBothLanguages) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        PersonRegistryScreen& s = open();
        // Checked first and fatally, so that a failed load reports its message instead of a chain
        // of wrong counts.
        ASSERT_FALSE(s.service().errorMessage().has_value()) << s.service().errorMessage()->toStdString();
        EXPECT_EQ(s.content(), Content::table);
        ASSERT_EQ(s.table()->rows().size(), 20);
        // The total covers all pages, unlike rows(), which holds one. With 25 persons, page 1 has
        // 20 rows and page 2 the other 5; the text "1 of 2" below holds for totals from 21 to 40.
        const qint64 total = s.service().pagination().totalCount;
        EXPECT_GE(total, 25);
        EXPECT_EQ(s.kpiCard(KpiTile::total)->params().value, QString::number(total)) << "the server's total";
        EXPECT_TRUE(s.kpiCard(KpiTile::total)->params().highlighted);
        EXPECT_LE(s.kpiCard(KpiTile::active)->params().value.toInt(), 20) << "counts the page on screen";
        EXPECT_EQ(s.paginationLabel()->text(), QStringLiteral("الصفحة 1 من 2 (إجمالي %1 شخص)").arg(total));
        EXPECT_FALSE(s.previousPageButton()->isEnabled());
        EXPECT_TRUE(s.nextPageButton()->isEnabled());
        shoot(&window, language + QStringLiteral("_registry_table"));

        // At 899 the cards show, at most 380 by 220 each.
        resizeTo(915);
        EXPECT_EQ(s.content(), Content::cards);
        const auto tiles = s.findChildren<PersonCardTile*>();
        ASSERT_EQ(tiles.size(), 20);
        EXPECT_LE(tiles.front()->width(), 380);
        EXPECT_EQ(tiles.front()->height(), 220);
        shoot(&window, language + QStringLiteral("_registry_cards"));

        // Details of a linked person: the account id as sent.
        PersonCardTile* linked = nullptr;
        // Keeps the first tile whose person has an account. The demo data must therefore place at
        // least one linked person on page 1.
        for (PersonCardTile* tile : tiles) {
            if (tile->person().hasUserAccount && !linked) linked = tile;
        }
        ASSERT_NE(linked, nullptr);
        EXPECT_EQ(linked->findChild<QWidget*>(QStringLiteral("personCardEdit")), nullptr) << "the lock instead";
        EXPECT_NE(linked->findChild<QWidget*>(QStringLiteral("personCardLocked")), nullptr);
        press(linked, "personCardDetails");
        PersonDetailsSheet* sheet = nullptr;
        // The sheet is looked up from the window because it is not handed back by the press; the
        // assignment keeps the pointer for the checks that follow.
        ASSERT_TRUE(waitUntil([&] { return (sheet = visible<PersonDetailsSheet>()) != nullptr; }, 3s));
        EXPECT_EQ(sheet->valueOf(QStringLiteral("حساب المستخدم:")),
                  QStringLiteral("مرتبط (ID: ") + linked->person().userAccountId.value_or("?") + u')');
        EXPECT_EQ(sheet->geometry().bottom(), window.geometry().bottom()) << "anchored to the window's bottom edge";
        EXPECT_EQ(sheet->width(), window.width());
        shoot(sheet, language + QStringLiteral("_details_sheet"));
        press(sheet, "personDetailsClose");
        // The sheet has to be gone before the window is resized, or it would still cover the
        // screen in the steps that follow.
        ASSERT_TRUE(waitUntil([&] { return visible<PersonDetailsSheet>() == nullptr; }, 3s));

        // The create form from the header.
        resizeTo(1280);
        // Growing the window again brings the table back, so the width rule works in both
        // directions and not only when shrinking.
        EXPECT_EQ(s.content(), Content::table);
        press(&s, "personRegistryCreate");
        PersonFormModal* form = openForm();
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->isEditMode());
        shoot(form, language + QStringLiteral("_create_form"));
        press(form, "btn_cancel");
        // The form must have closed before the next pass deletes the screen that opened it.
        ASSERT_TRUE(waitUntil([&] { return visible<PersonFormModal>() == nullptr; }, 3s));
    }
}

TEST_F(PersonRegistryScreenTest, PagingTilesAndSearchReloadInPlace) {
    PersonRegistryScreen& s = open();
    EXPECT_EQ(s.table()->config().tableId, "person.registry");
    EXPECT_EQ(s.table()->config().minTableWidth, 950);
    s.nextPageButton()->click();
    // Checked straight after the click, with no event loop in between, so the screen has to switch
    // to the spinner within the click itself.
    EXPECT_EQ(s.content(), Content::spinner) << "the list hides behind the spinner while loading";
    settle();
    EXPECT_EQ(s.service().pagination().page, 2);
    EXPECT_TRUE(s.previousPageButton()->isEnabled());
    EXPECT_FALSE(s.nextPageButton()->isEnabled());

    tap(s, KpiTile::linked);
    settle();
    EXPECT_EQ(s.service().filter().hasAccount, std::optional<bool>(true));
    // The screen was on page 2. A new filter has to start again at page 1, because the shorter
    // result may have no second page.
    EXPECT_EQ(s.service().filter().page, 1);
    EXPECT_TRUE(s.kpiCard(KpiTile::linked)->params().highlighted);
    EXPECT_FALSE(s.kpiCard(KpiTile::total)->params().highlighted);
    for (const PersonDTO& p : s.table()->rows()) EXPECT_TRUE(p.hasUserAccount);
    // A second tap on the highlighted tile works as a toggle and removes its filter.
    tap(s, KpiTile::linked);
    settle();
    EXPECT_FALSE(s.service().filter().hasAccount.has_value());

    // Typing alone does not search; Enter searches the trimmed text.
    QTest::keyClicks(s.searchBox()->lineEdit(), QStringLiteral("Ahm"));
    // Gives a search that wrongly starts on typing the time to show up before the filter is
    // checked.
    QTest::qWait(50);
    EXPECT_FALSE(s.service().filter().search.has_value());
    ASSERT_NE(s.searchBox()->clearButton(), nullptr);
    EXPECT_TRUE(s.searchBox()->clearButton()->isVisible());
    search(QStringLiteral("  Ahmed  "));
    // The blanks around the typed "  Ahmed  " are cut before the text reaches the filter, and the
    // "Ahm" typed earlier was cleared by search().
    EXPECT_EQ(s.service().filter().search, std::optional<QString>(QStringLiteral("Ahmed")));
    ASSERT_EQ(s.table()->rows().size(), 1);
    EXPECT_EQ(s.table()->rows().front().firstName, "Ahmed");
    search(QStringLiteral("no-such-person-xyz"));
    EXPECT_EQ(s.content(), Content::empty);
    // One click has to do three things: empty the field, drop the filter and load the full page of
    // 20 again.
    s.searchBox()->clearButton()->click();
    settle();
    EXPECT_FALSE(s.service().filter().search.has_value());
    EXPECT_TRUE(s.searchBox()->lineEdit()->text().isEmpty());
    EXPECT_FALSE(s.searchBox()->clearButton()->isVisible());
    EXPECT_EQ(s.table()->rows().size(), 20);
}

// Follows one new person from the create form through search to an edit, then turns to a linked
// person, who must not get the form.
TEST_F(PersonRegistryScreenTest, CreateFindEditAndMeetTheLinkedPersonsLock) {
    PersonRegistryScreen& s = open();
    press(&s, "personRegistryCreate");
    PersonFormModal* form = openForm();
    ASSERT_NE(form, nullptr);
    fill(form, "person_field_first_name", QStringLiteral(" Warda "));
    fill(form, "person_field_surname", QStringLiteral("Qasim"));
    fill(form, "person_field_national_id", QStringLiteral("SCR-0001"));
    press(form, "save_person_btn");
    // Saving is asynchronous, so this waits until the new person heads the table. The typed "
    // Warda " and "Qasim" come back as "Warda Qasim", without the outer blanks. isEmpty() is
    // tested first because front() needs at least one row.
    ASSERT_TRUE(
        waitUntil([&] { return !s.table()->rows().isEmpty() && s.table()->rows().front().fullName == "Warda Qasim"; }, 10s));
    settle();

    // Narrows the list to the new person by national id, so the single tile found below is certain
    // to be hers.
    search(QStringLiteral("SCR-0001"));
    ASSERT_EQ(s.table()->rows().size(), 1);
    resizeTo(700);
    ASSERT_EQ(s.content(), Content::cards);
    auto* tile = s.findChild<PersonCardTile*>();
    ASSERT_NE(tile, nullptr);
    press(tile, "personCardEdit");
    form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isEditMode());
    fill(form, "person_field_phone", QStringLiteral("+9647705550000"));
    shoot(form, QStringLiteral("ar_edit_form"));
    press(form, "save_person_btn");
    // Waits for the reloaded person to carry a phone, which is an optional and counts as true once
    // set. The size is tested before front() is read.
    ASSERT_TRUE(waitUntil(
        [&] { return !s.service().isLoading() && s.service().persons().size() == 1 && s.service().persons().front().phone; },
        10s));
    EXPECT_EQ(s.service().persons().front().phone, std::optional<QString>(QStringLiteral("+9647705550000")));
    EXPECT_TRUE(toastText().isEmpty()) << toastText().toStdString();

    // A linked person: the warning toast, and no form.
    search(QString());
    tap(s, KpiTile::linked);
    settle();
    ASSERT_FALSE(s.service().persons().empty());
    // A copy rather than a reference, so that it stays valid if the service replaces its list.
    const PersonDTO linked = s.service().persons().front();
    s.openEditPersonModal(linked);
    EXPECT_EQ(toastText(), QStringLiteral("مرتبط بحساب — البيانات العامة للقراءة فقط"));
    EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::warning);
    // A form would open with a delay, so its absence means something only after some event loop
    // time.
    QTest::qWait(50);
    EXPECT_EQ(visible<PersonFormModal>(), nullptr);
    // The table's menu holds the lock for a linked person, the pencil otherwise.
    resizeTo(1280);
    ASSERT_EQ(s.content(), Content::table);
    // The table's config takes a row number here, whereas the builder in personTableParams takes
    // the person. Row 0 is a linked person because the linked filter is still on.
    const auto actions = s.table()->config().overflowActionsBuilder(0);
    ASSERT_TRUE(actions.has_value());
    EXPECT_EQ(actions->front().id, "locked");
    shoot(&window, QStringLiteral("ar_registry_linked_filter"));
}

// Gives a user the right to read but not to change, so the first load succeeds and the create is
// refused by the server. This reaches the failure path without simulating a broken connection.
TEST_F(PersonRegistryScreenTest, AFailedCreateShowsTheSnackBarAndTheErrorViewUntilRetried) {
    // The technician reads the registry through a role that may not change it.
    sandbox::ResourceRow role;
    role.collection = QLatin1String(sandbox::security::rolesCollection);
    role.tenant = sandbox::demo::tenantId;
    role.organization = sandbox::demo::organizationId;
    role.document = Json{{"code", "PEOPLE_READER"}, {"name", "People reader"}, {"permissions", Json::array({"people.view"})}};
    // The stored row is taken back because its id is needed for the assignment below.
    role = server.resources().insert(role);
    // Copying the role carries over tenant and organization. The id must then be cleared, or the
    // assignment would be inserted under the role's id.
    sandbox::ResourceRow assignment = role;
    assignment.id.clear();
    assignment.collection = QLatin1String(sandbox::security::assignmentsCollection);
    assignment.document = Json{{"user_id", kTechnician.toStdString()},
                               {"role_id", role.id.toStdString()},
                               {"scope_type", "ORGANIZATION"},
                               {"scope_id", sandbox::demo::organizationId.toStdString()}};
    // Role and assignment must be in place before open(), whose first load already depends on the
    // read permission.
    server.resources().insert(assignment);
    PersonRegistryScreen& s = open(kTechnician);
    ASSERT_EQ(s.content(), Content::table) << "reading is allowed";
    press(&s, "personRegistryCreate");
    PersonFormModal* form = openForm();
    ASSERT_NE(form, nullptr);
    fill(form, "person_field_first_name", QStringLiteral("Refused"));
    press(form, "save_person_btn");
    ASSERT_TRUE(waitUntil([&] { return !toastText().isEmpty(); }, 10s));
    // Only the fixed beginning is compared; the reason after the colon varies with the failure.
    EXPECT_TRUE(toastText().startsWith(QStringLiteral("Failed to create person: "))) << toastText().toStdString();
    EXPECT_EQ(toasts->current()->type(), design::NuvraSnackBarType::error);
    EXPECT_EQ(s.content(), Content::error);
    auto* error = s.findChild<QLabel*>(QStringLiteral("personRegistryError"));
    ASSERT_NE(error, nullptr);
    // The toast goes away, so the error view carries the same full message until the user retries.
    EXPECT_EQ(error->text(), toastText());
    shoot(&window, QStringLiteral("ar_registry_create_failed"));
    press(&s, "personRegistryRetry");
    settle();
    // Retry loads the list again and does not repeat the create, which would still be refused.
    EXPECT_EQ(s.content(), Content::table);
}

// The page registry is shared by the whole process. It is reset before, so that the list of ids
// holds just these two, and after, so that no page leaks into another test.
TEST_F(PersonRegistryScreenTest, TheRegistrarBuildsTheRegistryAndTheProfileScreen) {
    PageRegistry::resetForTesting();
    EnterprisePeopleRegistrar::registerPages();
    // The comparison includes the order of the ids, not only their presence.
    EXPECT_EQ(PageRegistry::instance().pageIds(),
              QStringList({QStringLiteral("enterprise.people.registry"), QStringLiteral("person.profile.settings")}));
    // Built without a parent, so the unique_ptr is the only owner and there is no double delete.
    std::unique_ptr<QWidget> registry(PageRegistry::instance().build(QStringLiteral("enterprise.people.registry"), nullptr));
    EXPECT_NE(qobject_cast<PersonRegistryScreen*>(registry.get()), nullptr);
    std::unique_ptr<QWidget> profile(PageRegistry::instance().build(QStringLiteral("person.profile.settings"), nullptr));
    ASSERT_NE(profile, nullptr);
    EXPECT_NE(qobject_cast<UserProfileSettingsScreen*>(profile.get()), nullptr);
    registry.reset();
    // Runs events after the registry screen is destroyed, so that a callback still aimed at it
    // would surface inside this test.
    QTest::qWait(50);
    PageRegistry::resetForTesting();
}

}  // namespace
}  // namespace nuvra
