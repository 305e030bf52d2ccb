/*
 * Tests the canvas page's address and the search for the canvas folder. The first two tests are
 * tables over resolve and isSameOrigin and touch no files. The folder tests build real trees in
 * temporary folders, place entry pages at chosen levels and check which folder findCanvasFolder
 * returns.
 */
#include "nuvra_documents/src/presentation/host/canvas_studio_asset_locator.h"

#include "nuvra_documents/src/presentation/host/canvas_asset_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra::documents {
namespace {

// Runs resolve over accepted and refused input. The message of a refusal is compared in full, so a
// row also shows which check stopped it, not just that one did.
TEST(CanvasStudioAssetLocatorTest, ResolveTable) {
    const QUrl origin(QStringLiteral("http://127.0.0.1:5000"));
    const QString session = QStringLiteral("sess_0123456789abcdef0123456789abcdef");
    // One call to resolve and its outcome; `expected` is read as an address or as a message
    // depending on `refused`.
    struct Row {
        const char* name;
        QString relativePath;
        QUrl origin;
        QString baseHref;
        QString bridgeSession;
        CanvasStudioAssetLocator::QueryParameters query;
        QString expected;  // the URL, or the refusal's message
        bool refused;
    };
    const QString canvas = QStringLiteral("document-studio/index.html");
    // The accepted rows come first, then the refusals roughly in the order resolve checks them.
    // Each refused row is sound up to the check it aims at, since an earlier check would answer
    // with its own message. For example, "http:/folder/" has an allowed scheme and so gets as far
    // as the authority check, while the ftp base stops one step before. In "port 80 written out
    // equals none" the origins match, yet the result keeps the ":80" of the base.
    const std::vector<Row> rows = {
        {"the page of the start-up",
         canvas,
         origin,
         QStringLiteral("http://127.0.0.1:5000/"),
         session,
         {{QStringLiteral("locale"), QStringLiteral("ar")}},
         QStringLiteral("http://127.0.0.1:5000/document-studio/index.html?locale=ar&bridgeSession=") + session,
         false},
        {"a base without its slash",
         canvas,
         origin,
         QStringLiteral("http://127.0.0.1:5000"),
         session,
         {},
         QStringLiteral("http://127.0.0.1:5000/document-studio/index.html?bridgeSession=") + session,
         false},
        {"values are encoded",
         canvas,
         origin,
         QStringLiteral("http://127.0.0.1:5000/"),
         session,
         {{QStringLiteral("locale"), QStringLiteral("a+b&c=d")}},
         QStringLiteral("http://127.0.0.1:5000/document-studio/index.html?locale=a%2Bb%26c%3Dd&bridgeSession=") + session,
         false},
        {"a given bridgeSession is replaced",
         canvas,
         origin,
         QStringLiteral("http://127.0.0.1:5000/"),
         session,
         {{QStringLiteral("bridgeSession"), QStringLiteral("sess_forged")}, {QStringLiteral("locale"), QStringLiteral("en")}},
         QStringLiteral("http://127.0.0.1:5000/document-studio/index.html?locale=en&bridgeSession=") + session,
         false},
        {"the session is sent untrimmed",
         canvas,
         origin,
         QStringLiteral("http://127.0.0.1:5000/"),
         QStringLiteral(" s "),
         {},
         QStringLiteral("http://127.0.0.1:5000/document-studio/index.html?bridgeSession=%20s%20"),
         false},
        {"port 80 written out equals none",
         canvas,
         QUrl(QStringLiteral("http://127.0.0.1")),
         QStringLiteral("http://127.0.0.1:80/"),
         session,
         {},
         QStringLiteral("http://127.0.0.1:80/document-studio/index.html?bridgeSession=") + session,
         false},
        {"a relative base",
         canvas,
         origin,
         QStringLiteral("app/"),
         session,
         {},
         QStringLiteral("app/document-studio/index.html?bridgeSession=") + session,
         false},
        {"hosts compared without case",
         canvas,
         QUrl(QStringLiteral("http://LOCALHOST:5000")),
         QStringLiteral("http://localhost:5000/"),
         session,
         {},
         QStringLiteral("http://localhost:5000/document-studio/index.html?bridgeSession=") + session,
         false},
        {"a blank session",
         canvas,
         origin,
         QStringLiteral("http://127.0.0.1:5000/"),
         QStringLiteral("  "),
         {},
         QStringLiteral("bridgeSession must not be empty."),
         true},
        {"a blank path",
         QStringLiteral(" "),
         origin,
         QStringLiteral("http://127.0.0.1:5000/"),
         session,
         {},
         QStringLiteral("relativePath must not be empty."),
         true},
        {"a protocol-relative base",
         canvas,
         origin,
         QStringLiteral("//assets/"),
         session,
         {},
         QStringLiteral("Protocol-relative URIs are strictly prohibited."),
         true},
        {"a protocol-relative path",
         QStringLiteral(" //evil.example/x.html"),
         origin,
         QStringLiteral("http://127.0.0.1:5000/"),
         session,
         {},
         QStringLiteral("Protocol-relative URIs are strictly prohibited."),
         true},
        {"a path with a scheme",
         QStringLiteral("https://evil.example/index.html"),
         origin,
         QStringLiteral("http://127.0.0.1:5000/"),
         session,
         {},
         QStringLiteral("External URIs with scheme or authority are not allowed in CanvasStudioAssetLocator: "
                        "https://evil.example/index.html"),
         true},
        {"a javascript path",
         QStringLiteral("javascript:alert(1)"),
         origin,
         QStringLiteral("http://127.0.0.1:5000/"),
         session,
         {},
         QStringLiteral("External URIs with scheme or authority are not allowed in CanvasStudioAssetLocator: "
                        "javascript:alert(1)"),
         true},
        {"an ftp base",
         canvas,
         origin,
         QStringLiteral("ftp://127.0.0.1:5000/"),
         session,
         {},
         QStringLiteral("baseHref must use HTTP(S) or be a relative path."),
         true},
        {"a scheme without authority",
         canvas,
         origin,
         QStringLiteral("http:/folder/"),
         session,
         {},
         QStringLiteral("baseHref with a scheme must include an authority."),
         true},
        {"another port",
         canvas,
         origin,
         QStringLiteral("http://127.0.0.1:5001/"),
         session,
         {},
         QStringLiteral("Absolute baseHref must match the explicit application origin."),
         true},
        {"another scheme",
         canvas,
         origin,
         QStringLiteral("https://127.0.0.1:5000/"),
         session,
         {},
         QStringLiteral("Absolute baseHref must match the explicit application origin."),
         true},
        {"another host",
         canvas,
         origin,
         QStringLiteral("http://evil.example:5000/"),
         session,
         {},
         QStringLiteral("Absolute baseHref must match the explicit application origin."),
         true},
    };
    for (const Row& row : rows) {
        // Names the row in a failure, since the rows share the same expectations.
        SCOPED_TRACE(row.name);
        const CanvasStudioAssetLocator locator{row.relativePath};
        try {
            const QUrl url = locator.resolve(row.origin, row.baseHref, row.bridgeSession, row.query);
            // Reached when resolve did not throw, so a row that should be refused fails here and
            // prints the address it got.
            EXPECT_FALSE(row.refused) << url.toString().toStdString();
            // Fully encoded, because the default form may show "%20" as a plain space and hide
            // whether a value was encoded.
            EXPECT_EQ(url.toString(QUrl::FullyEncoded), row.expected);
        } catch (const std::invalid_argument& error) {
            // A row that should resolve fails here with the reason for its refusal. Other
            // exception types are not caught and fail the test.
            EXPECT_TRUE(row.refused) << error.what();
            EXPECT_EQ(QString::fromStdString(error.what()), row.expected);
        }
    }
    // The rows spell the path out themselves; this ties that spelling to the locator in use.
    EXPECT_EQ(CanvasStudioAssetLocator::canvas().relativePath, canvas);
}

// Two addresses share an origin when scheme, host and port agree.
TEST(CanvasStudioAssetLocatorTest, SameOriginTable) {
    struct Row {
        const char* a;
        const char* b;
        bool same;
    };
    // Default ports count as written out: none equals 80 for http and 443 for https. Letter case
    // and the path "/x" make no difference. For ftp, a missing port is expected to equal port 0.
    const std::vector<Row> rows = {
        {"http://127.0.0.1", "http://127.0.0.1:80", true},
        {"https://Example.org", "HTTPS://example.org:443/x", true},
        {"http://127.0.0.1:5000", "http://127.0.0.1:5001", false},
        {"http://127.0.0.1", "https://127.0.0.1", false},
        {"ftp://h", "ftp://h:0", true},
        {"http://a", "http://b", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " " + row.b);
        EXPECT_EQ(isSameOrigin(QUrl(QString::fromLatin1(row.a)), QUrl(QString::fromLatin1(row.b))), row.same);
    }
}

// A tree of folders six deep below a temporary root: level 0 is the deepest,
// level n its n-th parent.
class CanvasFolderSearchTest : public ::testing::Test {
protected:
    // Makes the path from the top down, "l6" first and "l0" last, and prepends each step, so that
    // levels[0] ends up as the longest path.
    void SetUp() override {
        // A fatal assertion: without a temporary root the paths below would point elsewhere.
        ASSERT_TRUE(tree.isValid());
        QString path = tree.path();
        for (int level = 6; level >= 0; --level) {
            path += QStringLiteral("/l%1").arg(level);
            levels.prepend(path);
        }
        // Creating the deepest folder creates its parents as well.
        QDir().mkpath(levels.first());
    }

    // Makes `folder` a valid canvas folder by writing an entry page into it. The path is returned
    // cleaned, the form findCanvasFolder returns, so the two can be compared as text.
    QString canvasAt(const QString& folder) {
        QDir().mkpath(folder);
        QFile page(folder + QStringLiteral("/index.html"));
        EXPECT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<!doctype html>");
        return QDir::cleanPath(folder);
    }

    // Removes the whole tree when the test's fixture goes.
    QTemporaryDir tree;
    QStringList levels;  // levels[0] deepest
};

// Places a canvas folder a given number of parents above the working folder and checks that the
// search finds it within its depth, and for developers only.
TEST_F(CanvasFolderSearchTest, WorkingFolderParentsCountOnlyForDevelopers) {
    // `parent` counts the steps up from the working folder; 0 is the working folder itself.
    struct Row {
        int parent;
        bool developer;
        bool found;
    };
    // The depth of 6 covers the start and five parents, so parent 5 is the last one found and
    // parent 6 is just out of reach. The last two rows repeat reachable places without the
    // developer setting.
    const std::vector<Row> rows = {{0, true, true}, {5, true, true}, {6, true, false}, {0, false, false}, {5, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "parent " << row.parent << " developer " << row.developer);
        // A new root for each row, so the canvas of an earlier row cannot be found by a later one.
        QTemporaryDir fresh;
        QString start = fresh.path();
        // Seven folders, "d0" to "d6", so that even the sixth parent, "d0", still lies inside the
        // temporary root.
        for (int level = 0; level < 7; ++level) start += QStringLiteral("/d%1").arg(level);
        QDir().mkpath(start);
        QDir at(start);
        for (int up = 0; up < row.parent; ++up) at.cdUp();
        const QString canvas = canvasAt(at.filePath(QStringLiteral("frontend/web/document-studio")));
        CanvasAssetSearch search;
        search.workingFolder = start;
        // "frontend/web/document-studio" is an installed candidate too. This folder lies beside
        // "d0", so a walk up from it does not pass the canvas, and a hit can only come from the
        // working folder.
        search.programFolder = fresh.path() + QStringLiteral("/elsewhere");
        search.developerFolders = row.developer;
        const auto found = findCanvasFolder(search);
        EXPECT_EQ(found.has_value(), row.found);
        // Tests `found` as well, so a missing folder is reported above and not dereferenced here.
        if (row.found && found) {
            EXPECT_EQ(*found, canvas);
        }
    }
}

// Starts with a canvas folder in each place the search knows and takes away the winner step by
// step, so that each expectation shows the next in rank. The steps build on one another and cannot
// be reordered.
TEST_F(CanvasFolderSearchTest, OrderOfTheCandidates) {
    const QString program = levels[0];
    // Two levels up, but first in the list of candidates.
    const QString installedData = canvasAt(levels[2] + QStringLiteral("/data/assets/document-studio"));
    // One level up and second in the list, which sets nearness against list order.
    const QString installedPlain = canvasAt(levels[1] + QStringLiteral("/document-studio"));
    const QString named = canvasAt(tree.path() + QStringLiteral("/named"));
    // Exists but holds no "index.html", so it is not a valid canvas folder.
    const QString noEntryPage = tree.path() + QStringLiteral("/empty");
    QDir().mkpath(noEntryPage);
    const QString working = tree.path() + QStringLiteral("/work");
    // Uses the second working-folder candidate, "web/document-studio".
    const QString workingCanvas = canvasAt(working + QStringLiteral("/web/document-studio"));

    CanvasAssetSearch search;
    search.programFolder = program;
    search.workingFolder = working;
    // The blanks around the path check that the setting is trimmed before use.
    search.studioDirSetting = QStringLiteral("  ") + named + QStringLiteral(" ");
    search.developerFolders = true;
    // The nearest installed folder wins, whatever a developer named.
    EXPECT_EQ(findCanvasFolder(search), installedPlain);
    // With the nearer folder gone, the walk goes on to the second parent.
    QDir(installedPlain).removeRecursively();
    EXPECT_EQ(findCanvasFolder(search), installedData);
    // Nothing installed is left, so the developer's named folder gets its turn.
    QDir(installedData).removeRecursively();
    EXPECT_EQ(findCanvasFolder(search), named);
    search.studioDirSetting = noEntryPage;
    EXPECT_EQ(findCanvasFolder(search), workingCanvas) << "a named folder without an entry page is passed over";
    // The working canvas still exists; turning the setting off is what hides it.
    search.developerFolders = false;
    EXPECT_EQ(findCanvasFolder(search), std::nullopt);
    // The assets folder's name is part of the first installed candidate, so changing it changes
    // where the search looks.
    search.engineAssetsFolder = QStringLiteral("flutter_assets");
    // The fourth parent of the program's folder, still within the depth of 6.
    const QString otherEngine = canvasAt(levels[4] + QStringLiteral("/data/flutter_assets/document-studio"));
    EXPECT_EQ(findCanvasFolder(search), otherEngine);
}

}  // namespace
}  // namespace nuvra::documents
