#include "platform/theme/typography/web_font_loader.h"

#include "platform/theme/typography/bundled_fonts.h"
#include "platform/theme/typography/font_availability.h"
#include "platform/theme/typography/font_load_events.h"
#include "platform/theme/typography/web_font_source.h"
#include "sandbox/fonts/font_file_service.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextLayout>

namespace nuvra::theme {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::TestBackend;
using nuvra::testing::waitUntil;

QString bundledFontsFolder() { return qEnvironmentVariable("NUVRA_SOURCE_DIR") + QStringLiteral("/assets/fonts"); }

TEST(BundledFonts, RegistersTheShippedFamilies) {
    const QStringList families = registerBundledFonts(bundledFontsFolder());
    // A second call finds nothing new to register.
    EXPECT_TRUE(registerBundledFonts(bundledFontsFolder()).isEmpty());
    for (const char* family : {"Noto Sans Arabic", "Noto Naskh Arabic", "Roboto"}) {
        EXPECT_TRUE(families.contains(QString::fromLatin1(family))) << family << " in " << families.join(u',').toStdString();
        EXPECT_TRUE(FontAvailability::isAvailable(QString::fromLatin1(family))) << family;
    }
}

TEST(WebFontLoader, LoadsFromTheCacheFolderOrFails) {
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    // A cached family: here a bundled font file placed under a folder of its
    // own name. One folder holds a file of another family and must fail.
    ASSERT_TRUE(QDir(cache.path()).mkpath(QStringLiteral("Roboto")));
    ASSERT_TRUE(QFile::copy(bundledFontsFolder() + QStringLiteral("/Roboto-Regular.ttf"),
                            cache.path() + QStringLiteral("/Roboto/Roboto-Regular.ttf")));
    ASSERT_TRUE(QDir(cache.path()).mkpath(QStringLiteral("Cairo")));
    ASSERT_TRUE(QFile::copy(bundledFontsFolder() + QStringLiteral("/Roboto-Medium.ttf"),
                            cache.path() + QStringLiteral("/Cairo/Cairo-Regular.ttf")));

    WebFontLoader loader(cache.path());
    TextStyle style;
    style.fontSize = 13;
    const auto bound = loader.bind(style, QStringLiteral("Roboto"));
    ASSERT_TRUE(bound.has_value());
    EXPECT_TRUE(bound->boundToLoadedFont);
    EXPECT_EQ(bound->fontFamily, QStringLiteral("Roboto"));
    EXPECT_EQ(bound->fontSize, 13);

    EXPECT_FALSE(loader.bind(style, QStringLiteral("Cairo")).has_value());
    EXPECT_FALSE(loader.bind(style, QStringLiteral("Tajawal")).has_value());
    EXPECT_FALSE(FontAvailability::isAvailable(QStringLiteral("Tajawal")));
    // Names that would leave the cache folder are refused outright.
    EXPECT_FALSE(loader.bind(style, QStringLiteral("../Roboto")).has_value());
    EXPECT_FALSE(WebFontLoader::isSafeFamilyName(QStringLiteral("a/b")));
    EXPECT_TRUE(WebFontLoader::isSafeFamilyName(QStringLiteral("Noto Sans Arabic")));
}

TEST(FontForStyle, SetsOnlyAvailableFamilies) {
    registerBundledFonts(bundledFontsFolder());
    QFont base(QStringLiteral("DejaVu Sans"));
    TextStyle style;
    style.fontFamily = QStringLiteral("Roboto");
    style.fontSize = 15.4;
    style.fontWeight = 600;
    QFont font = fontForStyle(style, base);
    EXPECT_EQ(font.families().value(0), u"Roboto");
    EXPECT_EQ(font.pixelSize(), 15);
    EXPECT_EQ(font.weight(), QFont::DemiBold);
    style.fontFamily = QStringLiteral("Tajawal");
    EXPECT_EQ(fontForStyle(style, base).families().value(0), base.families().value(0));
    style.fallbackFontFamily = QStringLiteral("Noto Naskh Arabic");
    EXPECT_EQ(fontForStyle(style, base).families().value(0), u"Noto Naskh Arabic");
    style.fontFamily = QStringLiteral("Roboto");
    EXPECT_EQ(fontForStyle(style, base).families().value(0), u"Roboto");
}

// Emoji and symbols that later screens show in labels: drawn by the text
// families or, after them, by the colour emoji family, never as boxes.
TEST(FontForStyle, EmojiAndSymbolsHaveGlyphsAfterEveryTextFamily) {
    registerBundledFonts(bundledFontsFolder());
    ASSERT_TRUE(FontAvailability::isAvailable(QString::fromLatin1(kEmojiFontFamily)))
        << "run scripts/setup.sh: it installs fonts-noto-color-emoji";
    const QString samples[] = {QStringLiteral("📍"), QStringLiteral("✓"), QStringLiteral("✗"),        QStringLiteral("⏳"),
                               QStringLiteral("😀"), QStringLiteral("🎉"), QStringLiteral("مرحبا ✓ 📍")};
    for (const char* family : {"Noto Sans Arabic", "Noto Naskh Arabic", "Roboto"}) {
        TextStyle style;
        style.fontFamily = QString::fromLatin1(family);
        style.fontSize = 16;
        const QFont font = fontForStyle(style, QFont());
        EXPECT_EQ(font.families().value(0), QString::fromLatin1(family));
        EXPECT_EQ(font.families().constLast(), QString::fromLatin1(kEmojiFontFamily));
        for (const QString& text : samples) {
            SCOPED_TRACE(std::string(family) + " " + text.toStdString());
            QTextLayout layout(text, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            int glyphs = 0;
            for (const QGlyphRun& run : layout.glyphRuns()) {
                for (quint32 index : run.glyphIndexes()) {
                    EXPECT_NE(index, 0u) << "missing glyph in " << run.rawFont().familyName().toStdString();
                    ++glyphs;
                }
            }
            EXPECT_GT(glyphs, 0);
        }
        // Plain text the family lacks comes from a text family, not from the emoji one.
        QTextLayout plain(QStringLiteral("#1 * Nuvra ©"), font);
        plain.beginLayout();
        plain.createLine();
        plain.endLayout();
        for (const QGlyphRun& run : plain.glyphRuns()) {
            EXPECT_NE(run.rawFont().familyName(), QString::fromLatin1(kEmojiFontFamily)) << family;
        }
    }
}

// The real files of a family, as the stand-in serves them.
QByteArray fontsourceFile(const QString& file) {
    const QString id = file.section(u'-', 0, 0);
    QFile in(sandbox::FontFileService::defaultFolder() + QStringLiteral("/node_modules/@fontsource/") + id +
             QStringLiteral("/files/") + file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Warnings of the web-font loader's category, counted while alive.
class FontWarnings {
public:
    FontWarnings() {
        count() = 0;
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString&) {
            if (type == QtWarningMsg && context.category != nullptr && QByteArray(context.category) == "nuvra.fonts") {
                ++count();
            }
        });
    }
    ~FontWarnings() { qInstallMessageHandler(previous_); }
    static int& count() {
        static int n = 0;
        return n;
    }

private:
    QtMessageHandler previous_ = nullptr;
};

class WebFontDownload : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(cache.isValid());
        backend.start();
    }

    // Serves the family's four files from the installed packages.
    void serveFamily(const QString& family) {
        for (const QString& file : webFontFileNames(family)) {
            const QByteArray bytes = fontsourceFile(file);
            ASSERT_FALSE(bytes.isEmpty()) << "run scripts/setup.sh: it installs " << file.toStdString();
            backend.on(QStringLiteral("GET"), QStringLiteral("/fonts/") + family + u'/' + file).replyRaw(200, bytes, "font/woff");
        }
    }

    std::unique_ptr<WebFontLoader> loader(FontDownloadLimits limits = {}) {
        return std::make_unique<WebFontLoader>(cache.path(), backend.url(QStringLiteral("/fonts")), limits);
    }

    QTemporaryDir cache;
    TestBackend backend;
};

TEST_F(WebFontDownload, DownloadRegistersTheFamilyKeepsItAndTheStyleUsesIt) {
    serveFamily(QStringLiteral("Cairo"));
    ASSERT_FALSE(FontAvailability::isAvailable(QStringLiteral("Cairo")));
    auto first = loader();
    QSignalSpy loaded(&FontLoadEvents::instance(), &FontLoadEvents::familyLoaded);
    TextStyle style;
    style.fontSize = 15;
    style.fallbackFontFamily = QStringLiteral("Noto Sans Arabic");

    // While it loads the style is not bound and draws the language's bundled family.
    EXPECT_FALSE(first->bind(style, QStringLiteral("Cairo")).has_value());
    TextStyle named = style;
    named.fontFamily = QStringLiteral("Cairo");
    EXPECT_EQ(fontForStyle(named, QFont()).families().value(0), u"Noto Sans Arabic");

    ASSERT_TRUE(waitUntil([&] { return loaded.count() == 1; }, std::chrono::seconds(10)));
    EXPECT_EQ(loaded.at(0).at(0).toString(), u"Cairo");
    EXPECT_TRUE(FontAvailability::isAvailable(QStringLiteral("Cairo")));
    const auto bound = first->bind(style, QStringLiteral("Cairo"));
    ASSERT_TRUE(bound.has_value());
    EXPECT_TRUE(bound->boundToLoadedFont);
    const QFont font = fontForStyle(*bound, QFont());
    EXPECT_EQ(font.families().value(0), u"Cairo");
    EXPECT_EQ(QFontInfo(font).family(), u"Cairo");
    // Fetched without credentials or cookies.
    ASSERT_EQ(backend.requestCount(), 4);
    for (const auto& request : backend.requests()) {
        EXPECT_FALSE(request.hasHeader("authorization"));
        EXPECT_FALSE(request.hasHeader("cookie"));
    }
    // Kept in the cache: a later start binds at once, without a request.
    EXPECT_EQ(QDir(cache.filePath(QStringLiteral("Cairo"))).entryList(QDir::Files).size(), 4);
    backend.clearRequests();
    auto later = loader();
    EXPECT_TRUE(later->bind(style, QStringLiteral("Cairo")).has_value());
    EXPECT_EQ(backend.requestCount(), 0);
}

TEST_F(WebFontDownload, TwoScreensAskingAtOnceCauseOneDownload) {
    serveFamily(QStringLiteral("Almarai"));
    const QString firstFile = webFontFileNames(QStringLiteral("Almarai")).first();
    const QString first = QStringLiteral("/fonts/Almarai/") + firstFile;
    auto& held = backend.on(QStringLiteral("GET"), first).replyRaw(200, fontsourceFile(firstFile), "font/woff").hold();
    auto shared = loader();
    auto one = shared->ensureLoaded(QStringLiteral("Almarai"));
    auto two = shared->ensureLoaded(QStringLiteral("Almarai"));
    EXPECT_FALSE(shared->bind(TextStyle{}, QStringLiteral("Almarai")).has_value());
    ASSERT_TRUE(backend.waitForRequestsTo(QStringLiteral("GET"), first, 1));
    held.release();
    EXPECT_TRUE(runTask(std::move(one)));
    EXPECT_TRUE(runTask(std::move(two)));
    EXPECT_EQ(backend.requestCount(), 4);
    for (const QString& file : webFontFileNames(QStringLiteral("Almarai"))) {
        EXPECT_EQ(backend.requestsTo(QStringLiteral("GET"), QStringLiteral("/fonts/Almarai/") + file).size(), 1u)
            << file.toStdString();
    }
    EXPECT_TRUE(shared->bind(TextStyle{}, QStringLiteral("Almarai")).has_value());
}

TEST_F(WebFontDownload, FailuresLeaveTheBundledFamilyAndLogOnce) {
    using nuvra::testing::ScriptedResponse;
    struct Case {
        const char* what;
        ScriptedResponse response;
        qint64 maxBytes = 1024 * 1024;
    };
    const QString lastFile = webFontFileNames(QStringLiteral("Tajawal")).last();
    const QByteArray realFont = fontsourceFile(lastFile);
    ASSERT_GT(realFont.size(), 4096);
    const Case cases[] = {
        {"not found", ScriptedResponse::json(404, Json{{"code", "NOT_FOUND"}})},
        {"time-out", ScriptedResponse::neverAnswer()},
        // A real font file of the family, refused only for its size.
        {"over the size limit", ScriptedResponse::raw(200, realFont, "font/woff"), realFont.size() - 1},
        {"not a font", ScriptedResponse::raw(200, QByteArray("<html>not a font</html>"), "font/woff")},
        {"a font of another family",
         ScriptedResponse::raw(200, fontsourceFile(QStringLiteral("changa-latin-400-normal.woff")), "font/woff")},
        {"redirect to another origin",
         ScriptedResponse::empty(302).withHeader("Location", "http://127.0.0.1:9/fonts/Tajawal/x.woff")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend.clearRoutes();
        backend.clearRequests();
        serveFamily(QStringLiteral("Tajawal"));
        backend.on(QStringLiteral("GET"), QStringLiteral("/fonts/Tajawal/") + lastFile).reply(c.response);
        FontDownloadLimits limits;
        limits.maxBytes = c.maxBytes;
        limits.timeout = std::chrono::milliseconds(400);
        QTemporaryDir ownCache;
        WebFontLoader failing(ownCache.path(), backend.url(QStringLiteral("/fonts")), limits);
        FontWarnings warnings;
        TextStyle style;
        style.fallbackFontFamily = QStringLiteral("Noto Sans Arabic");
        EXPECT_FALSE(failing.bind(style, QStringLiteral("Tajawal")).has_value());
        EXPECT_FALSE(runTask(failing.ensureLoaded(QStringLiteral("Tajawal"))));
        // Asking again neither downloads again nor logs again.
        const int requests = backend.requestCount();
        EXPECT_FALSE(failing.bind(style, QStringLiteral("Tajawal")).has_value());
        EXPECT_FALSE(runTask(failing.ensureLoaded(QStringLiteral("Tajawal"))));
        EXPECT_EQ(backend.requestCount(), requests);
        EXPECT_EQ(FontWarnings::count(), 1);
        EXPECT_FALSE(FontAvailability::isAvailable(QStringLiteral("Tajawal")));
        EXPECT_TRUE(QDir(ownCache.filePath(QStringLiteral("Tajawal"))).entryList(QDir::Files).isEmpty());
        TextStyle named = style;
        named.fontFamily = QStringLiteral("Tajawal");
        EXPECT_EQ(fontForStyle(named, QFont()).families().value(0), u"Noto Sans Arabic");
    }
}

TEST(WebFontSource, OnlyHttpsOrLoopbackHttpBasesAndSafeFileUrls) {
    struct Case {
        const char* base;
        bool allowed;
    };
    const Case cases[] = {
        {"https://fonts.example.com/fonts", true},
        {"http://127.0.0.1:8765/fonts", true},
        {"http://localhost:8765", true},
        {"http://fonts.example.com/fonts", false},
        {"ftp://127.0.0.1/fonts", false},
        {"file:///tmp/fonts", false},
        {"https://user:secret@fonts.example.com/", false},
        {"https://fonts.example.com/fonts?x=1", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isAllowedFontBase(QUrl(QString::fromLatin1(c.base))), c.allowed) << c.base;
    }
    EXPECT_EQ(webFontFileNames(QStringLiteral("Cairo")),
              (QStringList{"cairo-arabic-400-normal.woff", "cairo-arabic-700-normal.woff", "cairo-latin-400-normal.woff",
                           "cairo-latin-700-normal.woff"}));
    EXPECT_EQ(webFontFileUrl(QUrl(QStringLiteral("http://127.0.0.1:1/fonts/")), QStringLiteral("Noto Sans"),
                             QStringLiteral("noto-sans-latin-400-normal.woff"))
                  .toString(QUrl::FullyEncoded),
              QStringLiteral("http://127.0.0.1:1/fonts/Noto%20Sans/noto-sans-latin-400-normal.woff"));
    // A loader over a base that is not allowed reads the cache only.
    WebFontLoader offline(QString(), QUrl(QStringLiteral("http://fonts.example.com")));
    EXPECT_TRUE(offline.base().isEmpty());
}

}  // namespace
}  // namespace nuvra::theme
