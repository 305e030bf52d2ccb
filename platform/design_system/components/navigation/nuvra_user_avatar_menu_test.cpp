/*
 * Checks the pure helpers behind the avatar menu with tables of inputs and expected results, then
 * drives the real widget and its language dialog once per layout direction. The widget tests reach
 * the outside through process-wide hooks: a shared image loader, an access context, the design
 * services and an environment variable. The fixture puts test doubles there before each widget is
 * built and clears them afterwards, so a new hook needs both steps. Callbacks do no more than
 * count or record, and the assertions compare those records with what the menu offered or was told
 * to choose.
 */
#include "platform/design_system/components/navigation/nuvra_user_avatar_menu.h"
#include "platform/localization/role_names.h"

#include "platform/design_system/support/access_context.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/image_loader.h"
#include "platform/design_system/support/solid_png.h"

#include "testing/run_task.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// The 2x2 size matters: RecordingLoader answers with 3x3, so an image's size alone tells whether
// it was decoded from base64 or fetched.
QString pngBase64() { return QString::fromLatin1(solidPng(QSize(2, 2), Qt::blue).toBase64()); }

// Stands in for the network: notes each requested address and answers every one with the same
// green image. The body has no co_await, so the result is ready without a pass of the event loop.
class RecordingLoader final : public ImageLoader {
public:
    QList<QUrl> urls;
    QCoro::Task<std::optional<QImage>> load(QUrl url) override {
        urls << url;
        QImage image(3, 3, QImage::Format_ARGB32);
        image.fill(Qt::green);
        co_return image;
    }
};

// Refuses every screen and action, so an entry that appears under this context cannot owe its
// place to an ordinary permission; the superuser flag is the one thing that varies.
class SuperuserContext final : public AccessContext {
public:
    // Changed by tests through the fixture's shared pointer after installation; the next
    // openMenu() has to see the new value.
    bool superuser = false;
    bool hasContext() const override { return true; }
    bool canSeeScreen(const QString&) const override { return false; }
    bool canPerformAction(const QString&, const QString&) const override { return false; }
    bool isPlatformSuperuser() const override { return superuser; }
};

TEST(AvatarInitials, Table) {
    struct Case {
        const char* name;
        const char* initials;
    };
    // Covers more than plain names: a third word is ignored, blanks alone count as empty, and the
    // ideographic space U+3000 separates words like an ordinary one. U+1D49C and U+1F600 each take
    // two UTF-16 units, so taking one QChar as the first letter would cut them in half and fail
    // here.
    const Case cases[] = {
        {"  ahmed   ali  hassan ", "AA"},
        {"sara", "S"},
        {"", "?"},
        {"    ", "?"},
        {"نور الهدى", "نا"},
        {"\U0001D49C lice", "\U0001D49CL"},
        {"sara\u3000ali", "SA"},
        {"\U0001F600", "\U0001F600"},
    };
    for (const auto& c : cases) EXPECT_EQ(avatarInitials(QString::fromUtf8(c.name)), QString::fromUtf8(c.initials));
}

TEST(AvatarAddress, Table) {
    const QString api = "https://api.example.com";
    struct Case {
        std::optional<QString> ref;
        std::optional<QString> address;
    };
    // A relative reference gives the same address with or without its leading slash, surrounding
    // blanks are dropped, and a blank reference counts as no avatar, not as the bare origin.
    const Case cases[] = {
        {QString("/media/a.png"), QString("https://api.example.com/media/a.png")},
        {QString("media/a.png"), QString("https://api.example.com/media/a.png")},
        {QString(" https://cdn.example.com/a.png "), QString("https://cdn.example.com/a.png")},
        {QString("http://cdn.example.com/a.png"), QString("http://cdn.example.com/a.png")},
        {QString("data:image/png;base64,AAAA"), QString("data:image/png;base64,AAAA")},
        {QString("   "), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(avatarAddress(c.ref, api), c.address) << c.ref.value_or("none").toStdString();
}

TEST(AvatarMenuEntries, ContactSupportOnlyWhereSomethingAnswersIt) {
    const auto values = [](const std::vector<AvatarMenuEntry>& entries) {
        QStringList list;
        for (const auto& entry : entries) list << entry.value;
        return list;
    };
    struct Row {
        const char* name;
        bool ownerCallback;
        bool supportFormOpens;
        bool offered;
    } rows[] = {{"neither", false, false, false},
                {"the support form", false, true, true},
                {"the owner's callback", true, false, true},
                {"both", true, true, true}};
    // Theme, language, profile and logout make the base of four, and contact support is the fifth.
    // With both the callback and the form present the count is still 5, so the entry is not
    // doubled.
    for (const Row& row : rows) {
        NuvraUserAvatarMenuParams params;
        if (row.ownerCallback) params.onContactSupport = [] {};
        // The desk is said to open but the person is no superuser, so the desk entry stays out and
        // cannot disturb the count.
        const QStringList shown = values(avatarMenuEntries(params, Qt::LeftToRight, false, false, row.supportFormOpens, true));
        EXPECT_EQ(shown.contains(QStringLiteral("contact_support")), row.offered) << row.name;
        EXPECT_EQ(shown.size(), row.offered ? 5 : 4) << row.name;
    }
}

// Left to right, x is the chip's end minus the menu's width: 730 + 62 - 300 = 492, and y is 10 +
// 48 = 58. Near the start, 10 + 62 - 300 = -228 is raised to 0; right to left, 730 + 300 passes
// 800, so x becomes 800 - 300 = 500. The low chip would put the menu's bottom at 548 + 400 = 948,
// so y is pulled back to 600 - 400 = 200.
TEST(AvatarMenuOrigin, EndsOnTheChipsEndEdgeInsideTheWindow) {
    const QRect window(0, 0, 800, 600);
    const QSize menu(300, 400);
    struct Row {
        const char* name;
        Qt::LayoutDirection direction;
        QRect chip;
        QSize menu;
        QPoint origin;
    } rows[] = {
        // The chip at the end of a top bar: the menu opens inward.
        {"end of the bar", Qt::LeftToRight, QRect(730, 10, 62, 36), menu, QPoint(492, 58)},
        {"end of the bar", Qt::RightToLeft, QRect(8, 10, 62, 36), menu, QPoint(8, 58)},
        // Near the start edge: kept inside.
        {"near the start", Qt::LeftToRight, QRect(10, 10, 62, 36), menu, QPoint(0, 58)},
        {"near the start", Qt::RightToLeft, QRect(730, 10, 62, 36), menu, QPoint(500, 58)},
        // Too low for the menu: lifted to end at the window's bottom edge.
        {"low chip", Qt::LeftToRight, QRect(730, 500, 62, 36), menu, QPoint(492, 200)},
        {"low chip", Qt::RightToLeft, QRect(8, 500, 62, 36), menu, QPoint(8, 200)},
        // Wider than the window: the reading side stays inside.
        {"narrow window", Qt::LeftToRight, QRect(730, 10, 62, 36), QSize(900, 400), QPoint(0, 58)},
        {"narrow window", Qt::RightToLeft, QRect(8, 10, 62, 36), QSize(900, 400), QPoint(-100, 58)},
    };
    // In the narrow rows a 900 wide menu cannot fit into 800, so one side must overflow. Left to
    // right keeps x at 0; right to left takes 800 - 900 = -100, which leaves the right edge, where
    // reading starts, at 800.
    for (const Row& row : rows) {
        EXPECT_EQ(avatarMenuOrigin(row.chip, row.menu, window, row.direction), row.origin)
            << row.name << (row.direction == Qt::RightToLeft ? " rtl" : " ltr");
    }
}

TEST(AvatarMenuEntries, RoleLineAndEntries) {
    struct Case {
        Qt::LayoutDirection direction;
        std::optional<QString> role, roleLabel, line;
    };
    // A missing role and an empty one both give no line. A given roleLabel replaces the localized
    // word in either direction, while the colon and the role after it stay.
    const Case cases[] = {
        {Qt::LeftToRight, std::nullopt, std::nullopt, std::nullopt},
        {Qt::LeftToRight, QString(""), std::nullopt, std::nullopt},
        {Qt::LeftToRight, QString("Analyst"), std::nullopt, QString("Role: Analyst")},
        {Qt::RightToLeft, QString("Analyst"), std::nullopt, QString("الدور: Analyst")},
        {Qt::RightToLeft, QString("Analyst"), QString("Job"), QString("Job: Analyst")},
        // A role code reads as the role's name, never as the code.
        {Qt::RightToLeft, QString("FACILITY_ADMIN"), std::nullopt,
         QStringLiteral("الدور: ") + localizedRoleName(QStringLiteral("FACILITY_ADMIN"))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(avatarRoleLine({.role = c.role, .roleLabel = c.roleLabel}, c.direction), c.line);
    }
    EXPECT_FALSE(avatarRoleLine({.role = QStringLiteral("FACILITY_ADMIN")}, Qt::LeftToRight)->contains(u'_'));
    for (Qt::LayoutDirection d : {Qt::LeftToRight, Qt::RightToLeft}) {
        const auto plain = avatarMenuEntries({}, d, false, false, true, true);
        const auto super = avatarMenuEntries({}, d, true, false, true, true);
        // These sizes are asserted, not just expected, because the checks below index into both
        // lists.
        ASSERT_EQ(plain.size(), 5u);
        ASSERT_EQ(super.size(), 6u);
        // No desk to open: the superuser sees no entry for it.
        EXPECT_EQ(avatarMenuEntries({}, d, true, false, true, false).size(), 5u);
        // The desk entry sits between contact support at 3 and logout, which moves from 4 to 5 for
        // a superuser.
        EXPECT_EQ(super[4].value, QStringLiteral("admin_support_tickets"));
        EXPECT_TRUE(super[4].danger);
        EXPECT_EQ(plain.back().value, QStringLiteral("logout"));
        // The icon shows the scheme a choice would switch to: the dark icon while the scheme is
        // light, the light icon while it is dark.
        EXPECT_EQ(plain.front().icon, QStringLiteral("dark_mode_outlined"));
        EXPECT_EQ(avatarMenuEntries({}, d, false, true, true, true).front().icon, QStringLiteral("light_mode_outlined"));
        EXPECT_EQ(plain[2].text,
                  d == Qt::RightToLeft ? QStringLiteral("الملف الشخصي والإعدادات") : QStringLiteral("Profile & Settings"));
    }
    const auto labelled = avatarMenuEntries({.profileLabel = QString("Me"), .logoutLabel = QString("Bye")}, Qt::LeftToRight,
                                            false, false, true, true);
    EXPECT_EQ(labelled[2].text, QStringLiteral("Me"));
    EXPECT_EQ(labelled[4].text, QStringLiteral("Bye"));
    EXPECT_EQ(languageDisplayName("ku"), QStringLiteral("کوردی"));
    EXPECT_EQ(languageDisplayName("fr"), QStringLiteral("FR"));
}

// Runs each test with the layout direction as its parameter. The doubles are kept here as shared
// pointers so that a test can read the loader's record and alter the context after installing
// them.
class AvatarMenuTest : public ::testing::TestWithParam<Qt::LayoutDirection> {
protected:
    void SetUp() override {
        loader = std::make_shared<RecordingLoader>();
        ImageLoader::setShared(loader);
        context = std::make_shared<SuperuserContext>();
        AccessContext::install(context);
        // Set before any widget exists, because building one with an avatar reference already
        // starts the load that needs the origin.
        qputenv("NUVRA_API_ORIGIN", "https://api.example.com");
    }
    void TearDown() override {
        ImageLoader::setShared(nullptr);
        AccessContext::install(nullptr);
        // The services hold lambdas that capture a test's locals by reference. Those locals are
        // gone once the test body returns, so the lambdas must not stay installed for the next
        // test.
        resetDesignServices();
        qunsetenv("NUVRA_API_ORIGIN");
    }
    std::shared_ptr<RecordingLoader> loader;
    std::shared_ptr<SuperuserContext> context;
};

TEST_P(AvatarMenuTest, AvatarSources) {
    NuvraUserAvatarMenu menu({.userName = "Ahmed Ali", .avatarUrl = QString("/media/me.png")});
    menu.setLayoutDirection(GetParam());
    // A fetched avatar arrives through a coroutine, so the test waits for the image instead of
    // expecting it right after construction.
    testing::waitUntil([&] { return menu.avatarImage().has_value(); });
    ASSERT_EQ(loader->urls.size(), 1);
    EXPECT_EQ(loader->urls[0], QUrl("https://api.example.com/media/me.png"));
    EXPECT_EQ(menu.avatarImage()->size(), QSize(3, 3));

    // Base64 data, here with a data: prefix, is decoded within setParams(): the 2x2 image is
    // expected at once, with no wait.
    menu.setParams({.userName = "Ahmed Ali", .avatarBase64 = "data:image/png;base64," + pngBase64()});
    ASSERT_TRUE(menu.avatarImage());
    EXPECT_EQ(menu.avatarImage()->size(), QSize(2, 2));
    // Undecodable data must also drop the image shown before; otherwise the previous picture would
    // stay where the initials belong.
    menu.setParams({.userName = "Ahmed Ali", .avatarBase64 = QString("%%broken%%")});
    EXPECT_FALSE(menu.avatarImage());
    EXPECT_EQ(menu.initials(), QStringLiteral("AA"));
    EXPECT_EQ(menu.toolTip(), QStringLiteral("Ahmed Ali"));
    // Still the one request from the first part: neither base64 value was sent to the loader.
    EXPECT_EQ(loader->urls.size(), 1);
}

TEST_P(AvatarMenuTest, SuperuserEntryAndChoices) {
    int profiles = 0, logouts = 0, toggles = 0, forms = 0, desks = 0, contacts = 0;
    designServices().toggleLightDark = [&](QWidget*) { ++toggles; };
    designServices().openSupportTicketForm = [&](QWidget*) { ++forms; };
    designServices().openAdminSupportTickets = [&](QWidget*) { ++desks; };
    designServices().currentLanguage = [] { return QStringLiteral("ku"); };
    QWidget host;
    host.setLayoutDirection(GetParam());
    // The host owns the menu. It is declared after the counters, so it is destroyed before the
    // variables that the callbacks refer to.
    auto* menu = new NuvraUserAvatarMenu(
        {.userName = "Sara", .role = QString("Admin"), .onProfile = [&] { ++profiles; }, .onLogout = [&] { ++logouts; }}, &host);
    host.show();
    struct Count {
        int items = 0;
        QStringList choosable;
    };
    // Separators are skipped altogether; disabled actions count as items but not as choosable,
    // which is how the header is told apart from the entries.
    auto count = [](QMenu* m) {
        Count c;
        for (QAction* a : m->actions()) {
            if (a->isSeparator()) continue;
            ++c.items;
            if (a->isEnabled()) c.choosable << a->data().toString();
        }
        return c;
    };
    for (bool superuser : {false, true}) {
        // Set before openMenu(), since the entries are worked out when the menu opens and an open
        // popup would not change.
        context->superuser = superuser;
        QMenu* popup = menu->openMenu();
        const Count c = count(popup);
        // The header counts as an entry but cannot be chosen.
        EXPECT_EQ(c.items, superuser ? 7 : 6);
        QStringList expected{"theme", "language", "profile", "contact_support"};
        if (superuser) expected << "admin_support_tickets";
        expected << "logout";
        EXPECT_EQ(c.choosable, expected);
        const QString languageText = popup->findChild<QAction*>("nuvra_user_menu_language")->text();
        EXPECT_TRUE(languageText.endsWith(QStringLiteral("کوردی")));
        if (GetParam() == Qt::LeftToRight) {
            // "&" is shown, not taken as a mnemonic.
            EXPECT_EQ(popup->findChild<QAction*>("nuvra_user_menu_profile")->iconText(), QStringLiteral("Profile & Settings"));
        }
        EXPECT_NE(popup->findChild<QLabel*>("nuvra_user_avatar_menu_role"), nullptr);
        popup->close();
    }
    AccessContext::install(nullptr);  // no context: no desk entry even for a superuser flag
    // The flag in the context object is still true from the loop's last round, so it is the
    // missing installation that removes the desk entry and leaves five.
    EXPECT_EQ(count(menu->openMenu()).choosable.size(), 5);
    menu->menu()->close();

    // choose() works from the value alone, with no popup open, so the desk is reached even though
    // no context is installed now. "language" is left out because it would open a dialog that
    // waits for an answer.
    for (const char* value : {"profile", "theme", "contact_support", "admin_support_tickets", "logout"}) {
        menu->choose(value);
    }
    EXPECT_EQ(profiles, 1);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(forms, 1);
    EXPECT_EQ(desks, 1);
    EXPECT_EQ(logouts, 1);
    // Replaces the whole parameter set, so the earlier profile and logout callbacks are gone too.
    // The owner's callback now takes precedence over the form, whose count stays at 1.
    menu->setParams({.userName = "Sara", .onContactSupport = [&] { ++contacts; }});
    menu->choose("contact_support");
    EXPECT_EQ(contacts, 1);
    EXPECT_EQ(forms, 1);
}

TEST_P(AvatarMenuTest, LanguageDialogSwitchesAlsoToTheCurrentLanguage) {
    QStringList switched;
    designServices().currentLanguage = [] { return QStringLiteral("ar"); };
    designServices().setLanguage = [&](const QString& code) { switched << code; };
    QWidget host;
    host.setLayoutDirection(GetParam());
    auto* menu = new NuvraUserAvatarMenu({.userName = "Sara"}, &host);
    host.show();
    // Must be called before chooseLanguage(): the timer fires once the event loop runs, when the
    // dialog is already up. A code clicks that language's row, and null rejects the dialog.
    auto answer = [](const char* code) {
        QTimer::singleShot(0, [code] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<LanguageDialog*>(w);
                if (!dialog || !dialog->isVisible()) continue;
                if (code)
                    QTest::mouseClick(dialog->rowFor(code), Qt::LeftButton);
                else
                    dialog->reject();
            }
        });
    };
    // "ar" is already the current language, yet picking it must still reach setLanguage. The
    // rejected third round must add nothing, which leaves exactly "ar" and "tr".
    answer("ar");
    testing::runTask(menu->chooseLanguage());
    answer("tr");
    testing::runTask(menu->chooseLanguage());
    answer(nullptr);
    testing::runTask(menu->chooseLanguage());
    EXPECT_EQ(switched, QStringList({"ar", "tr"}));

    LanguageDialog dialog("ku", GetParam());
    EXPECT_TRUE(dialog.rowFor("ku")->property("current").toBool());
    EXPECT_FALSE(dialog.rowFor("ar")->property("current").toBool());
    EXPECT_EQ(dialog.windowTitle(),
              GetParam() == Qt::RightToLeft ? QStringLiteral("اختيار اللغة") : QStringLiteral("Choose language"));
}

INSTANTIATE_TEST_SUITE_P(Directions, AvatarMenuTest, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft));

}  // namespace
}  // namespace nuvra::design
