/*
 * Opens the real dialogs over a page widget and answers them as a user would. Each test starts a
 * prompt as a coroutine, waits until its dialog is visible, checks the texts or direction, then
 * clicks or rejects and waits for the coroutine to resume. Dialogs are found by object name, so
 * those names are part of what the tests rely on.
 */
#include "platform/reporting/document_studio/io/document_studio_io_dialog_prompts.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using nuvra::testing::waitUntil;

// A hidden match gives null as well: an answered box that still awaits deletion is not taken for
// the next one, and callers simply keep waiting.
template <typename T>
T* shownOver(const QWidget& page, const QString& name) {
    T* dialog = page.findChild<T*>(name);
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

QStringList labelsOf(const QWidget* dialog) {
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
    return texts;
}

TEST(ImportReportDialog, ListsEachDroppedKindAndClosesWithOk) {
    for (const char* language : {"en", "ar"}) {
        nuvra::testing::useUiLanguage(QString::fromLatin1(language));
        QWidget page;
        page.show();
        const DocumentStudioIOPrompts prompts = documentStudioDialogPrompts(&page);
        EXPECT_TRUE(prompts.isShown());
        bool closed = false;
        // The coroutine reaches its captures through this lambda object, so the lambda must be a
        // named variable that outlives the suspended call. The flag is set only after the prompt
        // resumes, which proves that it waits for the dialog to close.
        auto run = [&]() -> QCoro::Task<> {
            const QList<ImportReportEntry> entries{{QStringLiteral("trackedChange"), 3}, {QStringLiteral("otherElement"), 1}};
            auto showing = prompts.showImportReport(entries);
            co_await std::move(showing);
            closed = true;
        };
        auto running = run();
        QDialog* dialog = nullptr;
        ASSERT_TRUE(
            waitUntil([&] { return (dialog = shownOver<QDialog>(page, QStringLiteral("import_report_dialog"))) != nullptr; }));
        const QStringList lines = labelsOf(dialog);
        if (QLatin1String(language) == QLatin1String("en")) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Imported, but some things were not kept"));
            EXPECT_TRUE(lines.contains(QStringLiteral("• Tracked changes (read as final text) (3)")));
            EXPECT_TRUE(lines.contains(QStringLiteral("• Other unsupported elements (1)")));
        } else {
            EXPECT_EQ(dialog->layoutDirection(), Qt::RightToLeft);
        }
        dialog->resize(460, dialog->sizeHint().height());
        nuvra::testing::saveScreenshot(dialog, QStringLiteral("document_studio"),
                                       QStringLiteral("import_report_") + QLatin1String(language));
        EXPECT_FALSE(closed);
        dialog->findChild<QPushButton*>(QStringLiteral("import_report_close"))->click();
        ASSERT_TRUE(waitUntil([&] { return closed; }));
    }
    // The language was switched for the whole process, so it is set back for the tests that
    // follow.
    nuvra::testing::useUiLanguage(QStringLiteral("en"));
}

TEST(ImportReportDialog, TheReplaceQuestionAnswersYesOnlyForReplace) {
    QWidget page;
    page.show();
    const DocumentStudioIOPrompts prompts = documentStudioDialogPrompts(&page);
    // The same prompts answer twice, so a second question must open its own box rather than reuse
    // the first answer.
    for (const bool replace : {true, false}) {
        std::optional<bool> answer;
        auto ask = [&]() -> QCoro::Task<> {
            auto confirming = prompts.confirm(QStringLiteral("import_replace_title"), QStringLiteral("import_replace_body"),
                                              QStringLiteral("btn_cancel"), QStringLiteral("import_replace_confirm"));
            answer = co_await std::move(confirming);
        };
        auto asking = ask();
        QMessageBox* box = nullptr;
        ASSERT_TRUE(
            waitUntil([&] { return (box = shownOver<QMessageBox>(page, QStringLiteral("import_replace_dialog"))) != nullptr; }));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Replace the document content?"));
        if (replace) {
            box->findChild<QPushButton*>(QStringLiteral("import_replace_confirm"))->click();
        } else {
            // Closes the box without clicking a button, as Esc does.
            box->reject();
        }
        ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, replace);
    }
    // The page still exists here; being hidden is enough to count as not shown.
    page.hide();
    EXPECT_FALSE(prompts.isShown());
}

}  // namespace
}  // namespace nuvra::reporting
