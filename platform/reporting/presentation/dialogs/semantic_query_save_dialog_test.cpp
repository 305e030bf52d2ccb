/*
 * Plays a user at the save dialog: each test opens it through show(), finds its fields and buttons
 * by object name, types or clicks, and reads what comes back. A small coroutine awaits show() and
 * stores the result in the test's own variables, so a test can look at the open dialog while the
 * answer is still pending. Time comes from a manual clock, which makes the 200 ms wait after
 * closing exact: the event loop may turn, but the answer stays out until the test advances the
 * clock.
 */
#include "platform/reporting/presentation/dialogs/semantic_query_save_dialog.h"

#include "platform/common/preference_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/presentation/shown_dialog_wait.h"
#include "testing/run_task.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

namespace {

// A QCoro task runs at once up to its first suspension, so calling this already starts show(). The
// pointers are written after the dialog's wait, so the caller's variables must outlive the
// returned task. The answer is stored before done is set, so a true done means the answer is
// final.
QCoro::Task<> keepSaveAnswer(QWidget* host, std::optional<QString> code, bool locked, ManualClock* clock,
                             std::optional<QueryDesignerRules::SaveNames>* answer, bool* done) {
    // The Arabic name is absent and the English one is given but empty, which separates a field
    // filled by default from one left as given.
    auto showing = SemanticQuerySaveDialog::show(host, std::move(code), std::nullopt, QStringLiteral(""), locked, clock);
    *answer = co_await std::move(showing);
    *done = true;
}

QLineEdit* saveField(QWidget* dialog, const char* name) { return dialog->findChild<QLineEdit*>(QString::fromLatin1(name)); }

// Visibility is asked relative to the dialog, so the result doesn't depend on the dialog itself
// being on screen. A missing label counts as no error.
bool errorShown(QWidget* dialog, const char* name) {
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return label && label->isVisibleTo(dialog) && !label->text().isEmpty();
}

class SemanticQuerySaveDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is shared by the process, so it is reset before it gets a new in-memory
        // store. The language is set last, with that store in place.
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
        host.resize(800, 600);
        host.show();
    }

    // These milliseconds reappear as the last part of the suggested code, 1766928000123.
    ManualClock clock{QDateTime::fromMSecsSinceEpoch(1766928000123, Qt::UTC)};
    QWidget host;
};

}  // namespace

TEST_F(SemanticQuerySaveDialogTest, ChecksEveryFieldThenAnswersAfterTheWait) {
    std::optional<QueryDesignerRules::SaveNames> answer;
    bool done = false;
    auto showing = keepSaveAnswer(&host, std::nullopt, false, &clock, &answer, &done);
    SemanticQuerySaveDialog* dialog = waitForShownDialog<SemanticQuerySaveDialog>(&host);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(saveField(dialog, "query-save-code")->text(), "lab.construction.query.1766928000123");
    EXPECT_EQ(saveField(dialog, "query-save-name-ar")->text(), QStringLiteral("استعلام مختبر إنشائي"));
    EXPECT_EQ(saveField(dialog, "query-save-name-en")->text(), "");  // a given empty name stays empty
    EXPECT_TRUE(saveField(dialog, "query-save-code")->isEnabled());
    EXPECT_EQ(dialog->findChild<QLabel*>("query-save-code-locked"), nullptr);

    struct Row {
        const char* code;
        const char* ar;
        const char* en;
        bool codeError, arError, enError;
    };
    // Each row holds a bad code, so no submit closes the dialog and one dialog serves all three.
    // The second row expects no English error after the first row raised one, which shows that old
    // errors are cleared; its Arabic name of two spaces counts as missing.
    const Row rows[] = {
        {"Lab.query", "اسم", "", true, false, true},
        {"9lab", "  ", "Name", true, true, false},
        {"ab", "اسم", "Name", true, false, false},
    };
    for (const Row& row : rows) {
        saveField(dialog, "query-save-code")->setText(QString::fromUtf8(row.code));
        saveField(dialog, "query-save-name-ar")->setText(QString::fromUtf8(row.ar));
        saveField(dialog, "query-save-name-en")->setText(QString::fromUtf8(row.en));
        dialog->findChild<QAbstractButton*>("query-save-submit")->click();
        EXPECT_TRUE(dialog->isVisible()) << row.code;
        EXPECT_EQ(errorShown(dialog, "query-save-code-error"), row.codeError) << row.code;
        EXPECT_EQ(errorShown(dialog, "query-save-name-ar-error"), row.arError) << row.code;
        EXPECT_EQ(errorShown(dialog, "query-save-name-en-error"), row.enError) << row.code;
    }
    saveField(dialog, "query-save-code")->setText("  lab.query_1  ");
    saveField(dialog, "query-save-name-ar")->setText(" اسم ");
    saveField(dialog, "query-save-name-en")->setText(" Name ");
    dialog->findChild<QAbstractButton*>("query-save-submit")->click();
    // The dialog may be deleted once closed, so it is watched through a QPointer.
    waitUntil([watched = QPointer<QDialog>(dialog)] { return !watched || !watched->isVisible(); });
    // These turns give a premature answer the chance to arrive; without them the check below could
    // pass just because nothing had run yet.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(done);  // the answer waits 200 ms on the clock
    clock.advance(std::chrono::milliseconds(199));
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
    // 199 + 1 reaches the 200 ms.
    clock.advance(std::chrono::milliseconds(1));
    runTask(std::move(showing));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, (QueryDesignerRules::SaveNames{"lab.query_1", "اسم", "Name"}));
}

TEST_F(SemanticQuerySaveDialogTest, ALockedCodeAndADismissedDialog) {
    // Starts with a value, so the empty answer at the end proves that the dismissal was written
    // and not merely left over.
    std::optional<QueryDesignerRules::SaveNames> answer = QueryDesignerRules::SaveNames{};
    bool done = false;
    auto showing = keepSaveAnswer(&host, QStringLiteral("kept.code"), true, &clock, &answer, &done);
    SemanticQuerySaveDialog* dialog = waitForShownDialog<SemanticQuerySaveDialog>(&host);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(saveField(dialog, "query-save-code")->text(), "kept.code");
    EXPECT_FALSE(saveField(dialog, "query-save-code")->isEnabled());
    EXPECT_TRUE(saveField(dialog, "query-save-code")->isReadOnly());
    ASSERT_NE(dialog->findChild<QLabel*>("query-save-code-locked"), nullptr);
    dialog->findChild<QAbstractButton*>("query-save-cancel")->click();
    waitUntil([watched = QPointer<QDialog>(dialog)] { return !watched || !watched->isVisible(); });
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(done);
    clock.advance(std::chrono::milliseconds(200));
    runTask(std::move(showing));
    EXPECT_TRUE(done);
    EXPECT_FALSE(answer.has_value());
}
