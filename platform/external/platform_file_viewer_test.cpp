/*
 * Runs the file viewer against a temporary folder tree, a scripted save dialog and a recording
 * opener, all installed as the process-wide environment. Each fixture test scripts the dialog's
 * answers or the opener's result, runs a download or a PDF view to its end, then checks the
 * returned path, the bytes on disk and the requests recorded. Two table tests cover the name
 * helpers without the fixture.
 */
#include "platform/external/platform_file_viewer.h"

#include "platform/common/external_opener.h"
#include "platform/common/file_dialog_service.h"
#include "platform/external/free_file_name.h"
#include "platform/external/platform_file_environment.h"
#include "platform/external/state_error.h"
#include "testing/run_task.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

using testing::runTask;

QByteArray contentOf(const QString& path) {
    QFile file(path);
    // The marker text lets a comparison fail with a readable value when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Returns void because a fatal gtest assertion leaves the function with a bare return; a failure
// here ends this helper, not the calling test.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A platform whose save dialog exists but is not implemented.
class UnavailableDialog final : public FileDialogService {
public:
    QCoro::Task<std::vector<PickedFile>> openFiles(OpenFilesRequest) override { co_return {}; }
    // The unreachable co_return makes this a coroutine, so the exception is stored in the task and
    // appears when the viewer awaits it, not when it calls the function.
    QCoro::Task<std::optional<QString>> saveLocation(SaveFileRequest) override {
        throw SaveDialogUnavailableError("no save dialog here");
        co_return std::nullopt;
    }
};

class PlatformFileViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        downloads = root.filePath("Downloads");
        documents = root.filePath("Documents");
        // Documents gets a path but no folder, unlike the other two, so a test can see the
        // fallback create it.
        privateDir = root.filePath("private");
        QDir().mkpath(downloads);
        QDir().mkpath(privateDir);
        dialog = std::make_shared<ScriptedFileDialogService>();
        opener = std::make_shared<RecordingExternalOpener>();
        // Must come after the opener is made, since install copies that pointer into the
        // environment.
        install(dialog);
    }
    // The installed lambdas hold a pointer to this fixture, so the environment has to be dropped
    // before the fixture is destroyed.
    void TearDown() override { PlatformFileEnvironment::resetForTesting(); }

    void install(std::shared_ptr<FileDialogService> saveDialog) {
        PlatformFileEnvironment environment;
        environment.saveDialog = std::move(saveDialog);
        environment.opener = opener;
        // The lambdas read the fields when called, so a test may point `downloads` elsewhere after
        // installing and the next save sees it.
        environment.downloadsFolder = [this] { return downloads; };
        environment.documentsFolder = [this] { return documents; };
        environment.privateFolder = [this] { return privateDir; };
        PlatformFileEnvironment::setCurrent(environment);
    }

    QTemporaryDir root;
    QString downloads;
    QString documents;
    QString privateDir;
    std::shared_ptr<ScriptedFileDialogService> dialog;
    std::shared_ptr<RecordingExternalOpener> opener;
};

// A run of forbidden characters counts once: in "a:b//c.pdf" the colon and the double slash each
// give one "_". Trimming comes first, yet "/ name /" keeps its inner spaces because slashes stand
// at its ends.
TEST(SanitizeFilenameTest, Table) {
    const std::tuple<QString, QString, QString> cases[] = {
        {"", "download", "download"},
        {"   ", "report.pdf", "report.pdf"},
        {"report.pdf", "x", "report.pdf"},
        {"  spaced name.docx  ", "x", "spaced name.docx"},
        {"\\/:*?\"<>|", "x", "_"},
        {"a:b//c.pdf", "x", "a_b_c.pdf"},
        {"line\r\nbreak", "x", "line_break"},
        {"tab\there", "x", "tab_here"},
        {"/ name /", "x", "_ name _"},
        {"..", "download", "download"},
        {".", "download", "download"},
        {"../../etc/passwd", "x", ".._.._etc_passwd"},
        {"تقرير المختبر.pdf", "x", "تقرير المختبر.pdf"},
    };
    for (const auto& [name, fallback, expected] : cases) {
        EXPECT_EQ(PlatformFileViewer::sanitizeFilename(name, fallback), expected) << name.toStdString();
    }
}

// In ".env" the last dot is at index 0, so the whole name is the base; "name." keeps a lone dot as
// its extension.
TEST(FreeFileNameTest, SplitsAtTheLastDotUnlessItIsTheFirstCharacter) {
    const std::tuple<QString, QString, QString> cases[] = {
        {"report.pdf", "report", ".pdf"}, {"archive.tar.gz", "archive.tar", ".gz"},
        {"README", "README", ""},         {".env", ".env", ""},
        {"name.", "name", "."},
    };
    for (const auto& [name, base, extension] : cases) {
        const auto parts = splitFileName(name);
        EXPECT_EQ(parts.base, base) << name.toStdString();
        EXPECT_EQ(parts.extension, extension) << name.toStdString();
    }
}

// With "report.pdf" and "report (1).pdf" taken, n reaches 2. The number goes before the last
// extension only, hence "a.b (1).c", and at the end of ".env", which has none.
TEST_F(PlatformFileViewerTest, WithoutASaveDialogTheFirstFreeNameInDownloadsIsUsed) {
    struct Case {
        QString name;
        QStringList existing;
        QString expected;
    };
    const Case cases[] = {
        {"report.pdf", {}, "report.pdf"},     {"report.pdf", {"report.pdf", "report (1).pdf"}, "report (2).pdf"},
        {"README", {"README"}, "README (1)"}, {".env", {".env"}, ".env (1)"},
        {"a.b.c", {"a.b.c"}, "a.b (1).c"},
    };
    install(nullptr);
    for (const auto& c : cases) {
        // Emptied for each case, or files from the previous one would push the number up.
        QDir(downloads).removeRecursively();
        QDir().mkpath(downloads);
        for (const QString& name : c.existing) put(QDir(downloads).filePath(name), "old");
        const auto path = runTask(PlatformFileViewer::download("new bytes", c.name, "application/pdf"));
        ASSERT_TRUE(path) << c.name.toStdString();
        EXPECT_EQ(*path, QDir(downloads).filePath(c.expected)) << c.name.toStdString();
        EXPECT_EQ(contentOf(*path), "new bytes");
        // The files that held the names must keep their bytes.
        for (const QString& name : c.existing) EXPECT_EQ(contentOf(QDir(downloads).filePath(name)), "old");
    }
    EXPECT_TRUE(dialog->saveRequests.empty());
}

// Two fallbacks in a row: the dialog's exception leads to the fallback folder, and as Downloads
// does not exist, Documents is created and used. The empty name becomes "download" on the way.
TEST_F(PlatformFileViewerTest, AnUnimplementedDialogAndAMissingDownloadsFolderFallBackToDocuments) {
    install(std::make_shared<UnavailableDialog>());
    downloads = root.filePath("nowhere");
    const auto path = runTask(PlatformFileViewer::download("bytes", "", {}));
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, QDir(documents).filePath("download"));
    EXPECT_EQ(contentOf(*path), "bytes");
}

TEST_F(PlatformFileViewerTest, TheChosenPathIsAlwaysWritten) {
    struct Case {
        const char* name;
        // No value means no file at the path, while an empty array means a file of zero length;
        // the two are set up differently.
        std::optional<QByteArray> before;
    };
    const Case cases[] = {{"no file yet", std::nullopt}, {"an empty file", QByteArray()}, {"another file", "stale"}};
    for (const auto& c : cases) {
        const QString chosen = root.filePath("chosen.pdf");
        // The same path serves every case, so the file left by the previous one has to go first.
        QFile::remove(chosen);
        if (c.before) put(chosen, *c.before);
        dialog->saveAnswers.push_back(chosen);
        const auto path = runTask(PlatformFileViewer::download("fresh", "a:b.pdf", "application/pdf"));
        EXPECT_EQ(path, chosen) << c.name;
        EXPECT_EQ(contentOf(chosen), "fresh") << c.name;
    }
    ASSERT_EQ(dialog->saveRequests.size(), 3u);
    // Suggested in the Downloads folder, under the sanitized name.
    EXPECT_EQ(dialog->saveRequests[0].suggestedName, QDir(downloads).filePath("a_b.pdf"));
}

TEST_F(PlatformFileViewerTest, CancelAndNonLocalLocations) {
    // No answer is scripted, which stands for a cancelled dialog, so the result is empty.
    EXPECT_EQ(runTask(PlatformFileViewer::download("x", "r.pdf")), std::nullopt);
    dialog->saveAnswers.push_back(QStringLiteral("content://provider/doc/7"));
    // A "content" address has a scheme longer than one letter and is no local file, so no bytes
    // are written and the sanitized name comes back in place of a path.
    EXPECT_EQ(runTask(PlatformFileViewer::download("x", "r?.pdf")), QStringLiteral("r_.pdf"));
    // A file URL is turned into a plain path before writing, and that path is what the caller
    // gets.
    dialog->saveAnswers.push_back(QUrl::fromLocalFile(root.filePath("as-url.pdf")).toString());
    EXPECT_EQ(runTask(PlatformFileViewer::download("url", "r.pdf")), root.filePath("as-url.pdf"));
    EXPECT_EQ(contentOf(root.filePath("as-url.pdf")), "url");

    // Without an existing Downloads folder the suggestion is the bare file name. This download is
    // cancelled too; only its request matters.
    downloads = root.filePath("nowhere");
    runTask(PlatformFileViewer::download("x", "s.pdf"));
    EXPECT_EQ(dialog->saveRequests.back().suggestedName, QStringLiteral("s.pdf"));
}

TEST_F(PlatformFileViewerTest, AWriteFailureReachesTheCaller) {
    // The parent folder does not exist, so the file cannot be opened for writing. The viewer
    // catches only the dialog's own unavailable error, so this one passes through.
    dialog->saveAnswers.push_back(root.filePath("missing-folder/x.pdf"));
    EXPECT_THROW(runTask(PlatformFileViewer::download("x", "x.pdf")), std::runtime_error);
}

TEST_F(PlatformFileViewerTest, APdfIsOpenedFromANewPrivateFile) {
    runTask(PlatformFileViewer::viewPdf("%PDF-1", "lab/report.pdf"));
    runTask(PlatformFileViewer::viewPdf("%PDF-2", "lab/report.pdf"));
    // A blank name takes the fallback "report.pdf", which is still free because the earlier files
    // are called "lab_report".
    runTask(PlatformFileViewer::viewPdf("%PDF-3", " "));
    // The extension is added because the system picks the program by it.
    runTask(PlatformFileViewer::viewPdf("%PDF-4", "noextension"));
    ASSERT_EQ(opener->openedFiles.size(), 4u);
    EXPECT_EQ(opener->openedFiles[0], QDir(privateDir).filePath("lab_report.pdf"));
    // Never reuses a file another program may hold open.
    EXPECT_EQ(opener->openedFiles[1], QDir(privateDir).filePath("lab_report (1).pdf"));
    EXPECT_EQ(opener->openedFiles[2], QDir(privateDir).filePath("report.pdf"));
    EXPECT_EQ(opener->openedFiles[3], QDir(privateDir).filePath("noextension.pdf"));
    EXPECT_EQ(contentOf(opener->openedFiles[0]), "%PDF-1");
    EXPECT_EQ(contentOf(opener->openedFiles[1]), "%PDF-2");
    // The viewer narrows the permissions to the owner before it hands the path to the opener.
    EXPECT_EQ(QFileInfo(opener->openedFiles[0]).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    EXPECT_TRUE(dialog->saveRequests.empty());
}

TEST_F(PlatformFileViewerTest, WhenNoViewerOpensThePdfSavingIsOffered) {
    // The opener reports failure, so the viewer goes on to the save dialog with the same bytes and
    // name.
    opener->succeed = false;
    dialog->saveAnswers.push_back(root.filePath("kept.pdf"));
    runTask(PlatformFileViewer::viewPdf("%PDF", "r.pdf"));
    ASSERT_EQ(dialog->saveRequests.size(), 1u);
    EXPECT_EQ(dialog->saveRequests[0].suggestedName, QDir(downloads).filePath("r.pdf"));
    EXPECT_EQ(contentOf(root.filePath("kept.pdf")), "%PDF");

    try {
        // The one scripted answer was used by the first view, so this save yields no path and the
        // viewer throws.
        runTask(PlatformFileViewer::viewPdf("%PDF", "r.pdf"));  // the dialog is cancelled
        FAIL() << "expected a state error";
    } catch (const StateError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("No program could open the PDF file \"r.pdf\""));
    }
    // The second request shows that the dialog was asked again before the error was raised.
    EXPECT_EQ(dialog->saveRequests.size(), 2u);
}

// The fallback folder yields a path without asking anyone, so the view ends normally although no
// program opened the file.
TEST_F(PlatformFileViewerTest, WhenNoViewerAndNoDialogExistThePdfGoesToDownloads) {
    opener->succeed = false;
    install(nullptr);
    runTask(PlatformFileViewer::viewPdf("%PDF", "r.pdf"));
    EXPECT_EQ(contentOf(QDir(downloads).filePath("r.pdf")), "%PDF");
}

}  // namespace
}  // namespace nuvra
