/*
 * Drives the real file dialogs from the outside. Each dialog test starts a request, waits until
 * its dialog is visible, acts as the user would, and then waits for the coroutine to store its
 * result. The waits are needed because both the opening and the outcome may depend on the event
 * loop. Cases cover chosen files, the read limit, cancelling, and a parent closed during the wait.
 */
#include "platform/common/ui/widget_file_dialog_service.h"

#include "testing/run_task.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nuvra;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

namespace {

QFileDialog* openDialog() {
    // The service does not expose its dialog, so it is looked up among the top-level windows.
    // Hidden ones are passed over, since a finished dialog may still await deletion.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

// Makes the end of a task visible to waitUntil(): the optional is filled only on completion. The
// task is taken by value, so it lives in this frame while it is awaited; `out` must outlive the
// run.
template <typename T>
QCoro::Task<> store(QCoro::Task<T> task, std::optional<T>* out) {
    out->emplace(co_await std::move(task));
}

}  // namespace

TEST(WidgetFileDialogServiceTest, NameFilters) {
    EXPECT_EQ(WidgetFileDialogService::nameFilter({}), "");
    // Covers a bare extension, one with a dot, and a blank one that must leave no pattern.
    EXPECT_EQ(WidgetFileDialogService::nameFilter({"pdf", ".png", " "}), "Files (*.pdf *.png)");
}

TEST(WidgetFileDialogServiceTest, OpenReturnsChosenFilesWithBytes) {
    QTemporaryDir dir;
    QFile file(dir.path() + "/scan.png");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PNGDATA");
    file.close();

    WidgetFileDialogService service;
    std::optional<std::vector<PickedFile>> result;
    OpenFilesRequest request;
    request.title = "Attach";
    request.extensions = {"png"};
    auto runner = store(service.openFiles(request), &result);
    ASSERT_TRUE(waitUntil([] { return openDialog() != nullptr; }));
    QFileDialog* dialog = openDialog();
    EXPECT_EQ(dialog->windowTitle(), "Attach");
    dialog->setDirectory(dir.path());
    dialog->selectFile(file.fileName());
    // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs the
    // file dialog's version.
    static_cast<QDialog*>(dialog)->accept();
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    ASSERT_EQ(result->size(), 1u);
    EXPECT_EQ((*result)[0].name, "scan.png");
    EXPECT_EQ((*result)[0].bytes, "PNGDATA");
    EXPECT_EQ((*result)[0].size, 7);
}

TEST(WidgetFileDialogServiceTest, AFileOverTheReadLimitComesWithItsSizeOnly) {
    QTemporaryDir dir;
    QFile file(dir.path() + "/big.bin");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(64, 'x'));
    file.close();

    WidgetFileDialogService service;
    std::optional<std::vector<PickedFile>> result;
    OpenFilesRequest request;
    // One byte below the file's 64, so the content is skipped while the entry stays.
    request.maxBytes = 63;
    auto runner = store(service.openFiles(request), &result);
    ASSERT_TRUE(waitUntil([] { return openDialog() != nullptr; }));
    QFileDialog* dialog = openDialog();
    dialog->setDirectory(dir.path());
    dialog->selectFile(file.fileName());
    static_cast<QDialog*>(dialog)->accept();
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    ASSERT_EQ(result->size(), 1u);
    EXPECT_EQ((*result)[0].size, 64);
    EXPECT_TRUE((*result)[0].bytes.isEmpty());
}

TEST(WidgetFileDialogServiceTest, CancelGivesNothing) {
    WidgetFileDialogService service;
    // The outer optional says that the task has finished, the inner one whether a path was chosen.
    // A cancel is a filled outer with an empty inner.
    std::optional<std::optional<QString>> saved;
    auto runner = store(service.saveLocation({"Export", "report.xlsx", {"xlsx"}}), &saved);
    ASSERT_TRUE(waitUntil([] { return openDialog() != nullptr; }));
    openDialog()->reject();
    ASSERT_TRUE(waitUntil([&] { return saved.has_value(); }));
    EXPECT_EQ(*saved, std::nullopt);

    std::optional<std::vector<PickedFile>> opened;
    auto runner2 = store(service.openFiles({}), &opened);
    ASSERT_TRUE(waitUntil([] { return openDialog() != nullptr; }));
    openDialog()->reject();
    ASSERT_TRUE(waitUntil([&] { return opened.has_value(); }));
    EXPECT_TRUE(opened->empty());
}

TEST(WidgetFileDialogServiceTest, ClosingTheParentEndsTheWait) {
    // On the heap because the test deletes it in the middle of the wait.
    auto* window = new QWidget;
    window->show();
    WidgetFileDialogService service(window);
    std::optional<std::vector<PickedFile>> opened;
    auto runner = store(service.openFiles({}), &opened);
    ASSERT_TRUE(waitUntil([] { return openDialog() != nullptr; }));
    // Takes the child dialog with it while openFiles() is suspended. The resume is queued on the
    // application object, so the result appears only once events are processed.
    delete window;
    ASSERT_TRUE(waitUntil([&] { return opened.has_value(); }));
    EXPECT_TRUE(opened->empty());
}
