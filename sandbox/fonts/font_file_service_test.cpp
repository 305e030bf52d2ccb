/*
 * Drives the font endpoint over HTTP with a real server and client, once against the packages
 * installed on the machine and once against a temporary folder with made-up files. The first test
 * shows that what is served can be loaded by Qt's font database, the second that other names end
 * in 404. In both the endpoint is registered with a service for the chosen folder before the
 * server listens, and the client is built from what listen() returns.
 */
#include "sandbox/fonts/font_file_service.h"

#include "sandbox/sandbox_test_support.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpClient;

// The packages scripts/setup.sh installs.
QString installedFolder() { return FontFileService::defaultFolder(); }

TEST(FontFileService, ServesBothSubsetsAndWeightsOfEveryFamilyAsFontsQtLoads) {
    // Checked with ASSERT so that a machine without the packages stops here with the hint, instead
    // of failing later on a request.
    ASSERT_TRUE(QDir(installedFolder() + QStringLiteral("/node_modules/@fontsource/cairo/files")).exists())
        << "run scripts/setup.sh: it installs the font packages into " << installedFolder().toStdString();
    SandboxServer server(testsupport::quickSettings());
    registerFontEndpoints(server, FontFileService(installedFolder()));
    HttpClient client(server.listen());
    struct Family {
        const char* name;
        const char* id;
    };
    // Five families, two subsets and two weights make 20 requests. The name goes into the URL and
    // the id into the file name, as in /fonts/Cairo/cairo-arabic-400-normal.woff.
    for (const Family& family : {Family{"Cairo", "cairo"}, Family{"Tajawal", "tajawal"}, Family{"Almarai", "almarai"},
                                 Family{"Alexandria", "alexandria"}, Family{"Changa", "changa"}}) {
        for (const char* subset : {"arabic", "latin"}) {
            for (const char* weight : {"400", "700"}) {
                const QString file = QStringLiteral("%1-%2-%3-normal.woff")
                                         .arg(QLatin1String(family.id), QLatin1String(subset), QLatin1String(weight));
                SCOPED_TRACE(file.toStdString());
                const auto reply = client.get(QStringLiteral("/fonts/%1/%2").arg(QLatin1String(family.name), file));
                ASSERT_EQ(reply.status, 200);
                EXPECT_EQ(reply.header("Content-Type"), "font/woff");
                // The format the client's font database loads on this platform.
                const int id = QFontDatabase::addApplicationFontFromData(reply.body);
                ASSERT_GE(id, 0);
                // The family, or the family with its style ("Almarai Bold").
                ASSERT_EQ(QFontDatabase::applicationFontFamilies(id).size(), 1);
                EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).first().startsWith(QLatin1String(family.name)));
                // Unregisters the font so that the next file is judged without this one in the
                // database.
                QFontDatabase::removeApplicationFont(id);
            }
        }
    }
}

TEST(FontFileService, AnswersNotFoundForEverythingElse) {
    // Declared first and so destroyed last: the folder is removed only after the client and the
    // server are gone.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString files = folder.filePath(QStringLiteral("node_modules/@fontsource/cairo/files"));
    ASSERT_TRUE(QDir().mkpath(files));
    // The 300 weight and notes.txt do exist on disk, so their 404 below comes from the naming
    // rules and not from an absent file.
    for (const QString& name : {QStringLiteral("cairo-arabic-400-normal.woff"), QStringLiteral("cairo-arabic-300-normal.woff"),
                                QStringLiteral("notes.txt")}) {
        QFile out(files + u'/' + name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("bytes of " + name.toUtf8());
    }
    SandboxServer server(testsupport::quickSettings());
    registerFontEndpoints(server, FontFileService(folder.path()));
    HttpClient client(server.listen());

    // Shows that the folder is really being read; without a 200 here the 404s below would prove
    // little.
    const auto served = client.get(QStringLiteral("/fonts/Cairo/cairo-arabic-400-normal.woff"));
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.body, QByteArray("bytes of cairo-arabic-400-normal.woff"));
    for (const QString& path : {
             QStringLiteral("/fonts/Cairo/cairo-arabic-300-normal.woff"),   // a weight not served
             QStringLiteral("/fonts/Cairo/notes.txt"),                      // not a font file of the package
             QStringLiteral("/fonts/Cairo/cairo-latin-400-normal.woff"),    // not installed
             QStringLiteral("/fonts/cairo/cairo-arabic-400-normal.woff"),   // family names are exact
             QStringLiteral("/fonts/Roboto/roboto-latin-400-normal.woff"),  // not a downloadable family
             QStringLiteral("/fonts/Cairo/..%2F..%2F..%2Fnotes.txt"),
             QStringLiteral("/fonts/Cairo/%2E%2E"),
         }) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(client.get(path).status, 404);
    }
}

}  // namespace
}  // namespace nuvra::sandbox
