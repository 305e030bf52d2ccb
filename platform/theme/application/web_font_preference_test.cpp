// The font preference chosen through the theme preference service reaches the
// text of the running client, with the family downloaded from the stand-in
// back end started as its own process.

#include "platform/design_system/support/plain_text_label.h"
#include "platform/network/client_test_support.h"
#include "platform/theme/application/theme_application_binding.h"
#include "platform/theme/applier/visual_theme_applier.h"
#include "platform/theme/provider/provider_test_support.h"
#include "platform/theme/provider/theme_preference_service.h"
#include "platform/theme/typography/font_availability.h"
#include "platform/theme/typography/web_font_loader.h"
#include "testing/build_file.h"
#include "testing/run_task.h"
#include "testing/stand_in_process.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::theme {
namespace {

using namespace std::chrono_literals;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

class FontPreferenceAgainstStandIn : public testsupport::ProviderFixture {
protected:
    void SetUp() override {
        ProviderFixture::SetUp();
        VisualThemeApplier::resetForTesting();
        ASSERT_TRUE(data.isValid());
        // The random number is written in base 16, so 255 would give "Fonts-ff-A1".
        password = QStringLiteral("Fonts-%1-A1").arg(QRandomGenerator::global()->generate(), 0, 16);
        const QString failure = sandbox.start(data.filePath(QStringLiteral("sandbox.sqlite")), password);
        // A fatal failure here makes the test body be skipped, but TearDown() still runs.
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        origin = sandbox.origin();
    }

    void TearDown() override {
        // The test registers a loader that is local to its body, so the global pointer is cleared
        // before another test can use it.
        setDefaultFontLoader(nullptr);
        VisualThemeApplier::resetForTesting();
        sandbox.stop();
        ProviderFixture::TearDown();
    }

    QTemporaryDir data;
    nuvra::testing::StandInProcess sandbox{nuvra::testing::buildFile(NUVRA_SANDBOX_SERVER)};
    QString origin;
    QString password;
};

TEST_F(FontPreferenceAgainstStandIn, ChoosingCairoChangesTheTextOfTheRunningClient) {
    // If the family were already available, the text could change without a download and the test
    // would prove nothing.
    ASSERT_FALSE(FontAvailability::isAvailable(QStringLiteral("Cairo")));
    QTemporaryDir fontCache;
    // The cache directory is new and empty, so the font files cannot come from an earlier run.
    WebFontLoader loader(fontCache.path(), QUrl(origin + QStringLiteral("/fonts")));
    setDefaultFontLoader(&loader);

    auto provider = makeProvider();
    provider->setLanguage(QStringLiteral("ar"));
    ManualClock clock;
    ThemeApplicationBinding binding(*provider, clock);
    // 250 ms is longer than the 200 ms transition, so one call carries a running transition to its
    // end and applies the theme.
    const auto settle = [&] { clock.advance(250ms); };
    settle();

    QWidget window;
    // Set by hand because the window is built directly here; the label mixes Arabic, Latin letters
    // and digits, so the pictures show both scripts.
    window.setLayoutDirection(Qt::RightToLeft);
    auto* layout = new QVBoxLayout(&window);
    auto* label = design::plainText(new QLabel(QStringLiteral("مرحبا بكم في نوفرا - Welcome to Nuvra 2026")));
    layout->addWidget(label);
    window.resize(520, 90);
    window.show();
    const QString before = QFontInfo(label->font()).family();
    EXPECT_EQ(before, u"Noto Sans Arabic");
    // Taken before the preference changes, as the reference for the comparison at the end.
    const QImage bundled = window.grab().toImage();

    const QString token = sandbox.signIn(QStringLiteral("admin@demo.nuvra.local"), password);
    ASSERT_FALSE(token.isEmpty());
    PlatformApiClientOptions options;
    options.config = nuvra::testing::configFor(QUrl(origin));
    auto session = std::make_shared<nuvra::testing::FakeSession>(SystemClock::instance());
    // The service's client needs a signed-in session, so the token from the sign-in above goes
    // into a fake one.
    session->token = token;
    options.session = session;
    PlatformApiClient client(options);
    ThemePreferenceService service(client.httpClient().shared_from_this(), *provider);
    EXPECT_TRUE(runTask(service.updateFontPreferences(QStringLiteral("Cairo"), std::nullopt)));
    // The preference is recorded straight away, whether or not the font files have arrived yet.
    EXPECT_EQ(provider->fontFamily(), QStringLiteral("Cairo"));

    // The family arrives in the background; the provider rebuilds and the text follows.
    ASSERT_TRUE(waitUntil(
        [&] {
            // The manual clock stands still by itself, so each poll advances it. Without this, a
            // transition started by the font's arrival would never settle, and the label would
            // keep its old font until the 20 s limit.
            settle();
            return QFontInfo(label->font()).family() == u"Cairo";
        },
        20s))
        << "theme body family " << provider->theme().textTheme[TextRole::bodyMedium].fontFamily.value_or("-").toStdString()
        << " bound " << provider->theme().textTheme[TextRole::bodyMedium].boundToLoadedFont << " application font "
        << QApplication::font().families().join(u',').toStdString() << " label "
        << label->font().families().join(u',').toStdString();
    // Confirms that the theme's text style is bound to a loaded font, beyond merely naming the
    // family.
    EXPECT_TRUE(provider->theme().textTheme[TextRole::bodyMedium].boundToLoadedFont);
    // The loader keeps a family's files in a folder of that name, and four are expected for this
    // one.
    EXPECT_EQ(QDir(fontCache.filePath(QStringLiteral("Cairo"))).entryList(QDir::Files).size(), 4);
    const QImage cairo = window.grab().toImage();
    // A changed family name alone could hide an unchanged rendering, so the pixels are compared as
    // well.
    EXPECT_NE(cairo, bundled);

    // Both pictures are kept for viewing, in the system's temporary directory when the variable is
    // not set.
    const QString artifacts =
        QDir(qEnvironmentVariable("NUVRA_ARTIFACTS_DIR", QDir::tempPath())).filePath(QStringLiteral("design_system"));
    QDir().mkpath(artifacts);
    EXPECT_TRUE(bundled.save(QDir(artifacts).filePath(QStringLiteral("font_preference_bundled.png"))));
    EXPECT_TRUE(cairo.save(QDir(artifacts).filePath(QStringLiteral("font_preference_cairo.png"))));
}

}  // namespace
}  // namespace nuvra::theme
