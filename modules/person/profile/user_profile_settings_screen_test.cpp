// The profile settings screen against the in-process stand-in as the demo
// administrator: the six tabs in Arabic and English (saved as artifacts),
// saves, the picture upload, the password, the sessions and appearance.
#include "modules/person/profile/user_profile_settings_screen.h"

#include "modules/person/profile/profile_appearance_tab.h"
#include "modules/person/profile/profile_avatar_view.h"
#include "platform/common/sound_player.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/theme_binding/control_theme_binding.h"
#include "platform/localization/localization_extension.h"
#include "platform/network/client_test_support.h"
#include "platform/services/platform_sound_service.h"
#include "platform/theme/appearance/appearance_storage.h"
#include "platform/theme/applier/visual_theme_applier.h"
#include "platform/theme/applier/visual_theme_palette.h"
#include "platform/theme/catalog/built_in_themes.h"
#include "platform/theme/catalog/theme_resolver.h"
#include "platform/theme/provider/theme_preference_service.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/provider/theme_provider_scope.h"
#include "platform/theme/repository/api_theme_repository.h"
#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/demo_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/people/people_endpoints.h"
#include "sandbox/profile/profile_demo_data.h"
#include "sandbox/profile/profile_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "sandbox/signed_in_screen_fixture.h"
#include "sandbox/theme/theme_endpoints.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace std::chrono_literals;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

// A 64 by 64 picture of one colour in the format.
QByteArray pictureBytes(const QColor& colour, const char* format) {
    // RGB32 has no alpha channel, so the saved picture is fully opaque in every format asked for.
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into `bytes`. It is not opened here, since the image writer opens
    // a closed device itself, and the format must be named because there is no file name to take
    // it from.
    QBuffer buffer(&bytes);
    picture.save(&buffer, format);
    return bytes;
}

// Searches all descendants by object name. The result is null when no line edit has that name, and
// the tests dereference it directly, so renaming a field in the screen crashes them instead of
// failing an expectation.
QLineEdit* edit(QWidget* root, const char* name) { return root->findChild<QLineEdit*>(QString::fromLatin1(name)); }

// Sets up one window, theme provider, toast host and sound recorder for each test. Several of
// these are installed in process-wide places, so whatever the constructor installs the destructor
// has to take out again, or the next test inherits it.
class ProfileScreenTest : public sandbox::testsupport::SignedInScreenFixture {
protected:
    // The base class gets the endpoint groups that the screen's requests need; a tab that starts
    // calling another group needs its registration added here.
    ProfileScreenTest()
        : SignedInScreenFixture({sandbox::registerIdentityEndpoints, sandbox::registerAccountLookupEndpoints,
                                 sandbox::registerSecurityEndpoints, sandbox::registerThemeEndpoints,
                                 sandbox::registerPeopleEndpoints, sandbox::registerProfileEndpoints}) {
        // Set before the provider is built, so that theme choices kept on the device start from a
        // new store in each test.
        theme::ThemeDeviceStorage::setStore(std::make_shared<MemoryPreferenceStore>());
        // The sound service and the fixture share this one recorder, which is how soundsOf() can
        // read what the screen played.
        sounds = std::make_shared<RecordingSoundPlayer>();
        PlatformSoundService::setPlayer(sounds);
        theme::ThemeProviderSettings settings;
        settings.resolver = std::make_shared<theme::ThemeResolver>(theme::BuiltInThemes::createDefaultCatalog());
        settings.repository = std::make_shared<theme::ApiThemeRepository>(PlatformApiClient());
        provider = std::make_unique<theme::ThemeProvider>(std::move(settings));
        // The scope gets a bare pointer while the fixture keeps ownership, so the scope has to be
        // emptied before the provider is destroyed.
        theme::ThemeProviderScope::install(provider.get(), nullptr);
        window.resize(1200, 860);
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        toasts = std::make_unique<design::NuvraToastHost>(&window);
    }
    // The order matters: the screen goes first, while the toast host and the provider still exist,
    // and the scope lets go of the provider before it is deleted. Deleting a null screen is
    // harmless, so a test that never called open() ends the same way.
    ~ProfileScreenTest() override {
        delete screen.data();
        toasts.reset();
        theme::ThemeProviderScope::install(nullptr, nullptr);
        provider.reset();
        PlatformSoundService::resetForTesting();
        theme::VisualThemeApplier::resetForTesting();
        design::setControlThemeSource({});
        theme::ThemeDeviceStorage::setStore(nullptr);
    }

    // Replaces the screen of an earlier call and returns once both of its loads have ended, in
    // success or failure. A reference from an earlier open() dangles after the next one; `screen`
    // always points to the current one.
    UserProfileSettingsScreen& open(UserProfileSettingsScreenParams params = {}) {
        delete screen.data();
        screen = new UserProfileSettingsScreen(std::move(params), &window);
        window.layout()->addWidget(screen);
        window.show();
        // These expectations report a failure without stopping, so a screen that never settles is
        // still returned and the test runs on against its loading pages.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(waitUntil([&] { return settled(); }, 15s));
        return *screen;
    }
    // Page 0 of each stack is the loading page; any other page means the load has ended, page 2
    // being the failed one. The profile and the sessions load separately, so both stacks are
    // asked. The cast relies on the first tab's widget being a stack itself.
    bool settled() const {
        auto* devices = screen->findChild<QStackedWidget*>(QStringLiteral("profileDevicesStack"));
        return devices->currentIndex() != 0 && static_cast<QStackedWidget*>(screen->tabs()->widget(0))->currentIndex() != 0;
    }
    void shoot(const QString& name) {
        // Runs the event loop briefly, so that pending layout and paint events are handled before
        // the window is captured.
        QTest::qWait(60);
        const QImage image = testing::saveScreenshot(&window, QStringLiteral("profile"), name);
        EXPECT_FALSE(image.isNull()) << name.toStdString();
    }
    // Clicks as a user would. A disabled button ignores click() silently, hence the check first.
    // The asserts leave only this helper, not the calling test, and the click merely starts the
    // work, so callers wait for its result themselves.
    void press(const char* name) {
        auto* button = screen->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        button->click();
    }
    // Counts over the whole test, not since the last call: after two successful saves the click
    // sound stands at 2.
    int soundsOf(const QByteArray& sound) const {
        return int(
            std::count_if(sounds->calls.begin(), sounds->calls.end(), [&](const auto& call) { return call.bytes == sound; }));
    }
    // The message shown at this moment, or an empty string when there is no toast. Earlier
    // messages cannot be read here.
    QString toast() const {
        design::NuvraToast* current = toasts->current();
        return current ? current->message() : QString();
    }

    std::shared_ptr<RecordingSoundPlayer> sounds;
    std::unique_ptr<theme::ThemeProvider> provider;
    // Declared before `toasts` and `screen`, so it is destroyed after both.
    QWidget window;
    std::unique_ptr<design::NuvraToastHost> toasts;
    // The window is the parent and owns the screen; this pointer turns null when the screen is
    // deleted, which makes the repeated deletes in open() and the destructor valid.
    QPointer<UserProfileSettingsScreen> screen;
};

TEST_F(ProfileScreenTest, SixTabsInBothLanguages) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        // Set before open(), so that the screen builds its texts in this language.
        useLanguage(language);
        UserProfileSettingsScreen& s = open();
        ASSERT_TRUE(s.projection());
        // Profile data is not translated: the governorate reads the same Arabic name in both
        // languages.
        EXPECT_EQ(edit(&s, "profileGovernorate")->text(), QStringLiteral("بغداد"));
        EXPECT_EQ(edit(&s, "profileEmail")->text(), sandbox::demo::adminEmail);
        EXPECT_TRUE(edit(&s, "profileEmail")->isReadOnly());
        EXPECT_TRUE(edit(&s, "profileNationalId")->isReadOnly());
        EXPECT_EQ(s.form().dateOfBirth, QDate(1985, 4, 12));
        // The drop-down is a class template, which Qt's meta-object system does not support, so it
        // is found as a plain widget by name and then narrowed with dynamic_cast.
        auto* gender = dynamic_cast<design::NuvraDropdown<QString>*>(s.findChild<QWidget*>(QStringLiteral("profileGender")));
        ASSERT_NE(gender, nullptr);
        EXPECT_EQ(gender->shownOptions().size(), 2u);
        EXPECT_EQ(gender->shownText(), nuvra::tr("lblGenderMale"));
        ASSERT_EQ(s.devices().size(), 4u);
        EXPECT_TRUE(s.devices().front().trusted);
        // One button fewer than there are sessions: 4 rows, 3 of them with a revoke button.
        EXPECT_EQ(s.findChildren<QWidget*>(QStringLiteral("profileRevokeSession")).size(), 3);
        EXPECT_EQ(s.tabs()->count(), 6);
        // This title carries both languages at once, so it is compared with a literal that stays
        // the same in both passes.
        EXPECT_EQ(s.tabs()->tabText(5), QStringLiteral("المظهر / Appearance"));
        // In tab order, since the index picks both the tab and the file name: index 3 in English
        // gives "security_en".
        const QStringList names{"demographics", "contacts", "avatar", "security", "devices", "appearance"};
        for (int i = 0; i < 6; ++i) {
            s.tabs()->setCurrentIndex(i);
            shoot(names[i] + u'_' + language);
        }
    }
}

// Under the running theme's sheet the gender choice draws its arrow inside
// its own box, at the end of the reading direction, and names the choice.
TEST_F(ProfileScreenTest, TheGenderChoiceDrawsItsArrowInsideItsBox) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        // Applied to the window before the screen is created, so the new screen is polished under
        // the theme's sheet from the start.
        theme::VisualThemeApplier::applyToWidget(&window, provider->theme());
        UserProfileSettingsScreen& s = open();
        auto* holder = s.findChild<QWidget*>(QStringLiteral("profileGender"));
        ASSERT_NE(holder, nullptr);
        // The named widget may be the combo box itself or a holder around it; both are accepted.
        auto* combo = qobject_cast<QComboBox*>(holder);
        if (combo == nullptr) combo = holder->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr);
        QStyleOptionComboBox option;
        // initFrom() fills only the general fields such as rectangle, state and direction. Whether
        // the box is editable belongs to the combo option and must be copied by hand, as the style
        // may place the arrow differently for it.
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
        EXPECT_FALSE(arrow.isEmpty());
        EXPECT_TRUE(combo->rect().contains(arrow)) << "the arrow inside the box";
        const bool rtl = language == QLatin1String("ar");
        EXPECT_EQ(combo->layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
        // One comparison covers both directions: in a box 200 wide the arrow's centre must lie
        // below 100 in Arabic and at 100 or above in English.
        EXPECT_EQ(arrow.center().x() < combo->width() / 2, rtl) << "the arrow at the end of the reading direction";
        const auto* chosen = dynamic_cast<design::NuvraDropdown<QString>*>(holder);
        ASSERT_NE(chosen, nullptr) << "the shared drop-down, which draws its own arrow";
        EXPECT_EQ(chosen->shownText(), nuvra::tr("lblGenderMale"));
        const QImage image = testing::saveScreenshot(holder, QStringLiteral("profile"), QStringLiteral("gender_") + language);
        EXPECT_FALSE(image.isNull());
    }
}

// A new application style sheet repolishes every widget and changes the
// screen's palette on the way, which redraws the device rows.
TEST_F(ProfileScreenTest, ANewStyleSheetRedrawsTheDeviceRowsWithoutLosingAny) {
    useLanguage(QStringLiteral("en"));
    UserProfileSettingsScreen& s = open();
    ASSERT_EQ(s.devices().size(), 4u);
    s.tabs()->setCurrentIndex(4);
    for (const char* sheet : {"QWidget { color: #202020; }", "QWidget { color: #e0e0e0; }", ""}) {
        qApp->setStyleSheet(QString::fromLatin1(sheet));
        // Widgets dropped with deleteLater() stay children until their deletion event runs, and
        // findChildren() would still count them. Delivering those events now leaves just the rows
        // that are really in use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(s.findChildren<QWidget*>(QStringLiteral("profileRevokeSession")).size(), 3) << sheet;
        // Lost rows would give fewer than 4, and rows added without removing the old ones would
        // give 8.
        EXPECT_EQ(s.findChildren<QWidget*>(QStringLiteral("profileDeviceRow")).size(), 4) << sheet;
    }
}

TEST_F(ProfileScreenTest, AppearanceChoicesApplyAtOnceAndSurviveTheScreen) {
    useLanguage(QStringLiteral("ar"));
    UserProfileSettingsScreen& s = open();
    // The scaffold's applier stands in here, so the shots show the chosen look.
    design::installAppliedThemeSource();
    // Connected before the first choice is made, so no change is missed. The palette and the sheet
    // are in place before the controls are told to read the theme again. With the window as
    // context, the connection ends when the window does.
    QObject::connect(provider.get(), &theme::ThemeProvider::changed, &window, [this] {
        QApplication::setPalette(theme::paletteFor(provider->theme()));
        theme::VisualThemeApplier::applyToWidget(&window, provider->theme());
        design::notifyControlThemeChanged();
    });
    s.tabs()->setCurrentIndex(5);
    auto* tab = s.findChild<ProfileAppearanceTab*>();
    ASSERT_NE(tab, nullptr);
    // The studio themes arrive after the tab is built, so the radio buttons are searched only once
    // they are there.
    ASSERT_TRUE(waitUntil([&] { return tab->studioThemesLoaded(); }, 10s));
    EXPECT_GE(tab->studioOptions().size(), 10u);

    // Typed but never saved: if a theme change rebuilt or refilled the screen, this text would be
    // lost.
    edit(&s, "profileFirstName")->setText(QStringLiteral("تجربة"));
    QRadioButton* dark = nullptr;
    for (auto* radio : tab->findChildren<QRadioButton*>()) {
        if (radio->text().contains(QLatin1String("(Dark)"))) dark = radio;
    }
    ASSERT_NE(dark, nullptr);
    dark->click();
    ASSERT_TRUE(waitUntil([&] { return provider->isDark(); }, 5s));
    // The server's answer first: a newer change would start from the committed preference.
    ASSERT_TRUE(waitUntil(
        [&] {
            // The service may not exist yet, so null counts as not ready and the wait goes on.
            const auto* service = tab->preferenceServiceIfMade();
            return service && service->committedPreference().brightnessPreference == theme::UserBrightnessPreference::dark;
        },
        5s));
    auto* slider = tab->findChild<QSlider*>(QStringLiteral("appearanceFontScale"));
    // The slider counts in percent: 115 becomes a font scale of 1.15.
    slider->setValue(115);
    ASSERT_TRUE(waitUntil([&] { return std::abs(provider->fontScale() - 1.15) < 0.001; }, 5s));
    // The screen and what was typed stay through every theme change.
    EXPECT_EQ(edit(&s, "profileFirstName")->text(), QStringLiteral("تجربة"));
    EXPECT_EQ(slider->value(), 115);
    EXPECT_TRUE(provider->isDark());
    EXPECT_TRUE(dark->isChecked());
    EXPECT_EQ(provider->userPreference().fontScale, 1.15);
    // Choosing a font card: "Cairo" becomes the provider's family.
    QAbstractButton* cairo = nullptr;
    // The card is recognised by its "(Cairo)" label, and the radio button inside that same card is
    // the one to click.
    for (QWidget* card : tab->findChildren<QWidget*>(QStringLiteral("appearanceFontCard"))) {
        for (QLabel* label : card->findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("(Cairo)")) cairo = card->findChild<QRadioButton*>();
        }
    }
    ASSERT_NE(cairo, nullptr);
    cairo->click();
    ASSERT_TRUE(waitUntil([&] { return provider->fontFamily() == QStringLiteral("Cairo"); }, 5s));
    shoot(QStringLiteral("appearance_dark_ar"));
    s.tabs()->setCurrentIndex(0);
    shoot(QStringLiteral("demographics_dark_ar"));
}

TEST_F(ProfileScreenTest, SavesRefillTheFormAndPlayTheClick) {
    useLanguage(QStringLiteral("en"));
    UserProfileSettingsScreen& s = open();
    s.tabs()->setCurrentIndex(1);
    edit(&s, "profileCity")->setText(QStringLiteral("المنصور"));
    // An edit on the other identity tab, which the address save does not store; it shows below
    // that the whole form is refilled.
    edit(&s, "profileFirstName")->setText(QStringLiteral("unsaved"));
    press("profileSaveAddress");
    // The click only starts the save. The projection changes when the answer arrives, so it is the
    // signal to wait for.
    ASSERT_TRUE(waitUntil([&] { return s.projection()->address.city == QStringLiteral("المنصور"); }, 10s));
    // The answer refills both identity tabs: the unsaved first name is gone.
    EXPECT_NE(edit(&s, "profileFirstName")->text(), QStringLiteral("unsaved"));
    EXPECT_EQ(soundsOf(PlatformSoundService::clickSound()), 1);
    EXPECT_EQ(toast(), nuvra::tr("profileSaveSuccess"));

    // The locked national id is never sent, so the save still succeeds.
    edit(&s, "profileNationalId")->setText(QStringLiteral("1"));
    edit(&s, "profilePlaceOfBirth")->setText(QStringLiteral("البصرة"));
    press("profileSaveDemographics");
    ASSERT_TRUE(waitUntil([&] { return s.projection()->person.placeOfBirth == QStringLiteral("البصرة"); }, 10s));
    EXPECT_EQ(s.projection()->person.nationalId, "199012345678");
    EXPECT_EQ(soundsOf(PlatformSoundService::clickSound()), 2);
}

TEST_F(ProfileScreenTest, PasswordMismatchIsCaughtBeforeTrimmingAndTheChangeSignsIn) {
    useLanguage(QStringLiteral("en"));
    UserProfileSettingsScreen& s = open();
    s.tabs()->setCurrentIndex(3);
    edit(&s, "profileOldPassword")->setText(QStringLiteral(" demo-pass-for-tests "));
    // Differs from the confirmation by one trailing space. Trimmed, the two would be equal, so the
    // mismatch message proves that they are compared as typed.
    edit(&s, "profileNewPassword")->setText(QStringLiteral("brand-new-1 "));
    edit(&s, "profileConfirmPassword")->setText(QStringLiteral("brand-new-1"));
    press("profileChangePassword");
    // Read without waiting: the mismatch has to be reported during the click itself, before any
    // request is awaited.
    EXPECT_EQ(toast(), nuvra::tr("errPasswordMismatch"));
    shoot(QStringLiteral("security_mismatch_en"));

    edit(&s, "profileConfirmPassword")->setText(QStringLiteral("brand-new-1 "));
    press("profileChangePassword");
    // Emptied fields mark the successful change.
    ASSERT_TRUE(waitUntil([&] { return edit(&s, "profileNewPassword")->text().isEmpty(); }, 10s));
    EXPECT_EQ(toast(), nuvra::tr("passwordChangeSuccess"));
    EXPECT_EQ(soundsOf(PlatformSoundService::clickSound()), 1);
    // The space typed at the end is gone: the new password is stored trimmed.
    EXPECT_TRUE(server.users().checkPassword(sandbox::demo::adminEmail, QStringLiteral("brand-new-1")));

    // A wrong current password: the fields keep what was typed.
    edit(&s, "profileOldPassword")->setText(QStringLiteral("wrong"));
    edit(&s, "profileNewPassword")->setText(QStringLiteral("another-one-2"));
    edit(&s, "profileConfirmPassword")->setText(QStringLiteral("another-one-2"));
    press("profileChangePassword");
    // Here the fields stay filled, so the toast is what to wait for; it still shows the earlier
    // success until the refusal arrives.
    ASSERT_TRUE(waitUntil([&] { return toast() == nuvra::tr("passwordChangeError"); }, 10s));
    EXPECT_EQ(edit(&s, "profileNewPassword")->text(), QStringLiteral("another-one-2"));
}

TEST_F(ProfileScreenTest, RevokingASessionPlaysTheAlertAndReloads) {
    useLanguage(QStringLiteral("en"));
    UserProfileSettingsScreen& s = open();
    s.tabs()->setCurrentIndex(4);
    ASSERT_EQ(s.devices().size(), 4u);
    // Runs the task to its end, the reload of the list included, so the count can be checked right
    // after it.
    runTask(s.revokeDeviceSession(QString::fromLatin1(sandbox::profiledemo::phoneSessionId)));
    EXPECT_EQ(s.devices().size(), 3u);
    EXPECT_EQ(soundsOf(PlatformSoundService::alertSound()), 1);
    EXPECT_EQ(soundsOf(PlatformSoundService::clickSound()), 0);
    EXPECT_EQ(toast(), nuvra::tr("sessionRevokeSuccess"));
    // The calling session cannot be ended from here: nothing shown, nothing changed.
    runTask(s.revokeDeviceSession(s.devices().front().id));
    EXPECT_EQ(s.devices().size(), 3u);
    EXPECT_EQ(soundsOf(PlatformSoundService::alertSound()), 1);
    shoot(QStringLiteral("devices_after_revoke_en"));
}

TEST_F(ProfileScreenTest, PictureUploadChecksTheSizeAndWritesTheSessionMap) {
    useLanguage(QStringLiteral("ar"));
    auto dialogs = std::make_shared<ScriptedFileDialogService>();
    // The screen shares this map through the pointer. It starts with empty "person" and "user"
    // objects, and the upload writes the picture's address into both.
    auto sessionMap = std::make_shared<Json>(Json{{"person", Json::object()}, {"user", Json::object()}});
    UserProfileSettingsScreenParams params;
    params.fileDialogs = dialogs;
    params.session = sessionMap;
    UserProfileSettingsScreen& s = open(std::move(params));
    s.tabs()->setCurrentIndex(2);

    // One byte more than 5 MiB (5 * 1024 * 1024 = 5242880). The bytes are no picture either, yet
    // the answer is the general upload error and not "avatarNotAPicture", so the size is checked
    // before the content.
    dialogs->openAnswers.push_back({PickedFile{"big.png", "/tmp/big.png", QByteArray(5242881, 'x')}});
    runTask(s.pickAndUploadAvatar());
    EXPECT_EQ(toast(), nuvra::tr("avatarUploadError"));
    EXPECT_FALSE(s.projection()->identity.avatarPresentation.url);

    dialogs->openAnswers.push_back({PickedFile{"me.png", "/tmp/me.png", pictureBytes(QColor(0x16, 0x4F, 0xC4), "PNG")}});
    runTask(s.pickAndUploadAvatar());
    const auto url = s.projection()->identity.avatarPresentation.url;
    ASSERT_TRUE(url);
    EXPECT_TRUE(url->startsWith("/media/avatars/"));
    EXPECT_EQ((*sessionMap)["person"]["avatar_url"], url->toStdString());
    EXPECT_EQ((*sessionMap)["user"]["avatar_url"], url->toStdString());
    auto* avatar = s.findChild<ProfileAvatarView*>();
    // The address is known when the upload ends, but the view shows the picture later, hence the
    // wait.
    ASSERT_TRUE(waitUntil([&] { return avatar->showsPicture(); }, 10s));
    // One click for two attempts: the refused file played none.
    EXPECT_EQ(soundsOf(PlatformSoundService::clickSound()), 1);
    shoot(QStringLiteral("avatar_uploaded_ar"));
}

TEST_F(ProfileScreenTest, AFileThatIsNoPictureIsRefusedWithItsReasonAndNothingIsSent) {
    useLanguage(QStringLiteral("en"));
    auto dialogs = std::make_shared<ScriptedFileDialogService>();
    UserProfileSettingsScreenParams params;
    params.fileDialogs = dialogs;
    UserProfileSettingsScreen& s = open(std::move(params));
    s.tabs()->setCurrentIndex(2);
    const QColor green(0x2E, 0x7D, 0x32);
    dialogs->openAnswers.push_back({PickedFile{"me.png", "/tmp/me.png", pictureBytes(green, "PNG")}});
    runTask(s.pickAndUploadAvatar());
    // A copy, because the projection it comes from may be replaced by the later attempts.
    const std::optional<QString> kept = s.projection()->identity.avatarPresentation.url;
    ASSERT_TRUE(kept);
    // Counts the stored pictures in the server's database itself, so an upload that was stored but
    // not shown would still be noticed. Gives -1 when the query returns no row.
    const auto storedPictures = [&] {
        QSqlQuery count = server.database().run(QStringLiteral("SELECT COUNT(*) FROM profile_avatars"));
        return count.next() ? count.value(0).toInt() : -1;
    };
    const int stored = storedPictures();

    struct Row {
        const char* name;
        QByteArray bytes;
        const char* key;
    };
    // The first row has a correct PNG signature followed by 300 filler bytes, so looking at the
    // signature alone would let it through. The second is text under a picture's name. The third
    // is a real picture whose bytes are BMP despite the .png ending, so the format must be judged
    // by content.
    const std::vector<Row> rows{
        {"garbage.png", QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(300, 'g'), "avatarNotAPicture"},
        {"notes.jpg", QByteArray("not a picture at all"), "avatarNotAPicture"},
        {"me.bmp.png", pictureBytes(green, "BMP"), "avatarUnsupportedFormat"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        dialogs->openAnswers.push_back({PickedFile{name, QStringLiteral("/tmp/") + name, row.bytes}});
        runTask(s.pickAndUploadAvatar());
        EXPECT_EQ(toast().toStdString(), nuvra::tr(row.key).toStdString());
        EXPECT_EQ(s.projection()->identity.avatarPresentation.url, kept);
        EXPECT_EQ(storedPictures(), stored);
    }
    EXPECT_EQ(soundsOf(PlatformSoundService::clickSound()), 1);  // the one real picture
    // The stand-in still names the first picture.
    open();
    EXPECT_EQ(screen->projection()->identity.avatarPresentation.url, kept);
}

TEST_F(ProfileScreenTest, AFailedLoadOffersRetryAndKeepsTheSavesOff) {
    useLanguage(QStringLiteral("en"));
    UserProfileSettingsScreenParams params;
    // Nothing listens on a closed port, so both loads end in an error. Both services need this
    // client, as the profile and the sessions are loaded through different ones.
    const PlatformApiClient nowhere = nuvra::testing::clientOn(nuvra::testing::TestBackend::closedPortUrl());
    params.people = PersonService(ApiPersonRepository(nowhere));
    params.security = UserSecurityService(ApiIdentitySecurityRepository(nowhere));
    UserProfileSettingsScreen& s = open(std::move(params));
    EXPECT_FALSE(s.projection());
    // One profile load feeds the first two tabs, so both must show the failed page.
    EXPECT_EQ(static_cast<QStackedWidget*>(s.tabs()->widget(0))->currentIndex(), 2);
    EXPECT_EQ(static_cast<QStackedWidget*>(s.tabs()->widget(1))->currentIndex(), 2);
    EXPECT_FALSE(s.findChild<QAbstractButton*>(QStringLiteral("profileSaveDemographics"))->isEnabled());
    EXPECT_FALSE(s.findChild<QAbstractButton*>(QStringLiteral("profileSaveAddress"))->isEnabled());
    EXPECT_EQ(s.findChild<QStackedWidget*>(QStringLiteral("profileDevicesStack"))->currentIndex(), 2);
    shoot(QStringLiteral("load_failed_en"));
    s.tabs()->setCurrentIndex(4);
    shoot(QStringLiteral("devices_failed_en"));

    // The Retry buttons follow a language change like the texts beside them.
    const auto labels = [&] {
        // Two object names give three buttons, because both identity tabs have a
        // "profileRetryButton" and the sessions tab has its own.
        QStringList shown;
        for (const char* name : {"profileRetryButton", "profileDevicesRetry"}) {
            for (auto* button : s.findChildren<design::NuvraButton*>(QString::fromLatin1(name))) shown << button->params().label;
        }
        return shown;
    };
    // Also keeps the loop below from passing on an empty list.
    ASSERT_EQ(labels().size(), 3);
    // The language changes before the event is sent, since the screen looks its texts up again
    // while handling the event.
    useLanguage(QStringLiteral("ar"));
    QEvent changed(QEvent::LanguageChange);  // what the program's installed translations send
    QCoreApplication::sendEvent(&s, &changed);
    for (const QString& label : labels()) EXPECT_EQ(label, nuvra::tr("btnRetry"));
    // Makes sure the Arabic text differs from the English one; otherwise labels that never changed
    // would pass the loop above.
    EXPECT_NE(nuvra::tr("btnRetry"), QStringLiteral("Retry"));
}

}  // namespace
}  // namespace nuvra
