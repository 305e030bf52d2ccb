/*
 * Checks the file names made from titles, the order of the two printing steps with fakes, and the
 * default steps against a temporary folder and a recording opener. The fixture installs both in
 * the shared PlatformFileEnvironment, which the default steps read when they run, and resets it
 * after each test. runTask() runs each coroutine to its end and lets its exceptions through.
 */
#include "platform/printing/native_html_printer.h"

#include "platform/common/external_opener.h"
#include "platform/external/platform_file_environment.h"
#include "platform/external/state_error.h"
#include "testing/run_task.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

using testing::runTask;

TEST(NativeHtmlPrinterTest, FileNamesFromTitles) {
    // White space beside a forbidden character belongs to the same run, so " / " gives a single
    // "_". Runs at the ends are replaced, not trimmed, while dots and Arabic letters stay.
    const std::pair<QString, QString> cases[] = {
        {"Sample labels", "Sample_labels"},
        {"a  b", "a_b"},
        {"lab / request: 12", "lab_request_12"},
        {"\t x \n", "_x_"},
        {"", ""},
        {"..", ".."},
        {"طلب مختبر", "طلب_مختبر"},
        {QString::fromUtf8("a\u00a0b"), "a_b"},
    };
    for (const auto& [title, expected] : cases) {
        EXPECT_EQ(NativeHtmlPrinter::fileBaseNameFor(title), expected) << title.toStdString();
    }
}

TEST(NativeHtmlPrinterTest, RunsTheWriterThenTheOpenerWithItsPath) {
    QStringList log;
    NativeHtmlPrinter printer(
        [&log](QString title, QString html) -> QCoro::Task<QString> {
            // Both fakes write to one log, so the comparison below checks the order of the steps
            // as well as their arguments.
            log << "write " + title + " " + html;
            co_return QStringLiteral("/p/doc.html");
        },
        [&log](QString path) -> QCoro::Task<> {
            log << "open " + path;
            co_return;
        });
    runTask(printer.print("T", "<p>x</p>"));
    EXPECT_EQ(log, (QStringList{"write T <p>x</p>", "open /p/doc.html"}));
}

class PrintHtmlDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        opener = std::make_shared<RecordingExternalOpener>();
        PlatformFileEnvironment environment;
        environment.opener = opener;
        // The lambda holds `this`, so the environment must be reset while the fixture still
        // exists; TearDown() runs before the members are destroyed.
        environment.privateFolder = [this] { return dir.path(); };
        PlatformFileEnvironment::setCurrent(environment);
    }
    void TearDown() override { PlatformFileEnvironment::resetForTesting(); }

    // Removes the folder with its files when the fixture goes, so each test starts with no name
    // taken.
    QTemporaryDir dir;
    std::shared_ptr<RecordingExternalOpener> opener;
};

QString contentOf(const QString& path) {
    QFile file(path);
    // The marker tells a file that can't be opened from an empty one.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

TEST_F(PrintHtmlDocumentTest, WritesANewPrivateHtmlFileAndOpensIt) {
    runTask(printHtmlDocumentInternal("Sample labels", "<h1>عينة</h1>"));
    runTask(printHtmlDocumentInternal("Sample labels", "<h1>second</h1>"));
    // An empty title leaves the bare extension, so the first file is ".html" and the next, finding
    // that taken, " (1).html".
    runTask(printHtmlDocumentInternal("", "<p/>"));
    runTask(printHtmlDocumentInternal("", "<p>2</p>"));
    // An ASSERT, because the lines below index four entries.
    ASSERT_EQ(opener->openedFiles.size(), 4u);
    EXPECT_EQ(opener->openedFiles[0], QDir(dir.path()).filePath("Sample_labels.html"));
    EXPECT_EQ(opener->openedFiles[1], QDir(dir.path()).filePath("Sample_labels (1).html"));
    EXPECT_EQ(opener->openedFiles[2], QDir(dir.path()).filePath(".html"));
    EXPECT_EQ(opener->openedFiles[3], QDir(dir.path()).filePath(" (1).html"));
    EXPECT_EQ(contentOf(opener->openedFiles[0]), QStringLiteral("<h1>عينة</h1>"));
    EXPECT_EQ(contentOf(opener->openedFiles[1]), QStringLiteral("<h1>second</h1>"));
    EXPECT_EQ(QFile::permissions(opener->openedFiles[0]) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST_F(PrintHtmlDocumentTest, AnOpenerThatFailsIsAStateError) {
    opener->succeed = false;
    try {
        runTask(printHtmlDocumentInternal("t", "<p/>"));
        // Reached only when nothing was thrown; an exception of another type passes the catch and
        // fails the test as well.
        FAIL() << "expected a state error";
    } catch (const StateError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("No program could open the document to print"));
    }
}

TEST_F(PrintHtmlDocumentTest, AnUnusableFolderReachesTheCaller) {
    PlatformFileEnvironment environment = PlatformFileEnvironment::current();
    // This subfolder is never created, so writing throws before the opener is asked. The copied
    // environment keeps the opener of SetUp(), whose list can therefore show that nothing was
    // opened.
    environment.privateFolder = [this] { return dir.filePath("missing"); };
    PlatformFileEnvironment::setCurrent(environment);
    EXPECT_THROW(runTask(printHtmlDocumentInternal("t", "<p/>")), std::runtime_error);
    EXPECT_TRUE(opener->openedFiles.empty());
}

}  // namespace
}  // namespace nuvra
