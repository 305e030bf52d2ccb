/*
 * Drives the save and rename dialogs through key presses, clicks and their awaited answers. The
 * first test builds a dialog directly to check its limits and trimming; the next two call the
 * static show, find the window with openedDialog, act on it and only then take the answer with
 * runTask. The last one renders both dialogs in each direction. The order in the middle tests
 * matters: the dialog has to be answered before runTask asks for the result, since no later line
 * would close it.
 */
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_test_support.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_rename_object_dialog.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_save_dialog.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using dialog_testing::findNamed;
using nuvra::testing::runTask;

const PlatformDocumentStudioLocalizations kEnglish(QStringLiteral("en"));

// The dialog show() opened, once it is on screen.
template <typename Dialog>
Dialog* openedDialog() {
    // Scans before pumping events, up to 100 times, so a dialog already on screen is returned at
    // once and one opened from the event loop gets a chance to appear. The visibility check passes
    // over dialogs closed earlier in the same test that may still exist.
    for (int i = 0; i < 100; ++i) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
                if (auto* typed = dynamic_cast<Dialog*>(dialog)) return typed;
            }
        }
        QCoreApplication::processEvents();
    }
    // Null after 100 rounds makes the caller's ASSERT_NE fail instead of leaving the test hanging.
    return nullptr;
}

TEST(DocumentStudioSaveDialog, LimitsTrimmingAndTheSaveButtonFollowingTheName) {
    DocumentStudioSaveDialog dialog(kEnglish, QStringLiteral("save_copy_dialog_title"), QString(), QString());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save a copy of the document"));
    auto* name = findNamed<QLineEdit>(&dialog, "save-document-name");
    auto* description = findNamed<QPlainTextEdit>(&dialog, "save-document-description");
    auto* save = findNamed<design::NuvraButton>(&dialog, "save-document-save");
    ASSERT_TRUE(name && description && save);
    EXPECT_FALSE(save->isEnabled());

    QTest::keyClicks(name, QString(130, u'n'));
    EXPECT_EQ(name->text().size(), DocumentStudioSaveDialog::kNameLimit);
    description->setFocus();
    QTest::keyClicks(description, QString(510, u'd'));
    EXPECT_EQ(description->toPlainText().size(), DocumentStudioSaveDialog::kDescriptionLimit);
    // The field is already full, so inserting 20 characters in one step, without key events, must
    // leave the length unchanged.
    description->insertPlainText(QString(20, u'p'));
    EXPECT_EQ(description->toPlainText().size(), DocumentStudioSaveDialog::kDescriptionLimit);

    // Blanks only: the button is off and the submit key does nothing.
    name->setText(QStringLiteral("   "));
    EXPECT_FALSE(save->isEnabled());
    QTest::keyClick(name, Qt::Key_Return);
    // Rejected is 0, a QDialog's result before it closes, so this shows that accept was not
    // reached, not that the dialog was dismissed.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.details().has_value());

    // Only the outer blanks go: the space inside "Monthly report" stays, and the description loses
    // its trailing newline as well.
    name->setText(QStringLiteral("  Monthly report  "));
    EXPECT_TRUE(save->isEnabled());
    description->setPlainText(QStringLiteral("  for March \n"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.details(), (DocumentStudioSaveDetails{QStringLiteral("Monthly report"), QStringLiteral("for March")}));
}

TEST(DocumentStudioSaveDialog, ShowAnswersTheDetailsOrNone) {
    auto saving = DocumentStudioSaveDialog::show(nullptr, QStringLiteral("Draft"), QString());
    DocumentStudioSaveDialog* dialog = openedDialog<DocumentStudioSaveDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(findNamed<QLineEdit>(dialog, "save-document-name")->text(), QStringLiteral("Draft"));
    dialog->save();
    EXPECT_EQ(runTask(std::move(saving)), (DocumentStudioSaveDetails{QStringLiteral("Draft"), QString()}));

    // The first dialog has been answered by now, so the same lookup finds the second. Escape
    // rejects a QDialog by default, and that has to come back as no value rather than as empty
    // details.
    auto cancelled = DocumentStudioSaveDialog::show(nullptr, QStringLiteral("Draft"));
    dialog = openedDialog<DocumentStudioSaveDialog>();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(runTask(std::move(cancelled)), std::nullopt);
}

TEST(DocumentStudioRenameObjectDialog, AnswersTheTrimmedTextEvenWhenEmpty) {
    auto renaming = DocumentStudioRenameObjectDialog::show(nullptr, QStringLiteral("Total"));
    auto* dialog = openedDialog<DocumentStudioRenameObjectDialog>();
    ASSERT_NE(dialog, nullptr);
    auto* name = findNamed<QLineEdit>(dialog, "rename-object-name");
    EXPECT_EQ(name->text(), QStringLiteral("Total"));
    name->setText(QStringLiteral("  Grand total "));
    findNamed<design::NuvraButton>(dialog, "rename-object-save")->click();
    EXPECT_EQ(runTask(std::move(renaming)), QStringLiteral("Grand total"));

    // An empty name is a real answer here: the optional holds an empty string, and the comparison
    // with QString() would fail on nullopt, which is kept for cancelling.
    auto emptied = DocumentStudioRenameObjectDialog::show(nullptr, QStringLiteral("Total"));
    dialog = openedDialog<DocumentStudioRenameObjectDialog>();
    ASSERT_NE(dialog, nullptr);
    findNamed<QLineEdit>(dialog, "rename-object-name")->clear();
    QTest::keyClick(findNamed<QLineEdit>(dialog, "rename-object-name"), Qt::Key_Return);
    EXPECT_EQ(runTask(std::move(emptied)), QString());

    auto cancelled = DocumentStudioRenameObjectDialog::show(nullptr, QStringLiteral("Total"));
    dialog = openedDialog<DocumentStudioRenameObjectDialog>();
    ASSERT_NE(dialog, nullptr);
    findNamed<design::NuvraButton>(dialog, "rename-object-cancel")->click();
    EXPECT_EQ(runTask(std::move(cancelled)), std::nullopt);
}

TEST(StudioDialogs, ScreenshotsInArabicAndEnglish) {
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        const PlatformDocumentStudioLocalizations texts{QString::fromLatin1(language)};
        DocumentStudioSaveDialog save(texts, QStringLiteral("save_dialog_title"), QStringLiteral("Monthly report"), QString());
        // The qualified call is needed because the class's own static show hides QDialog's member
        // of the same name.
        save.QDialog::show();
        // Comparing through std::string checks the characters; two const char pointers would
        // compare addresses.
        EXPECT_EQ(save.layoutDirection(), language == std::string("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(save.windowTitle(), texts.text(QStringLiteral("save_dialog_title")));
        const QImage saveShot = nuvra::testing::saveScreenshot(&save, QStringLiteral("document_studio"),
                                                               QStringLiteral("save_dialog_") + QLatin1String(language));
        EXPECT_EQ(saveShot.width(), 440);

        DocumentStudioRenameObjectDialog rename(texts, QStringLiteral("Total"));
        rename.QDialog::show();
        bool labelled = false;
        for (QLabel* label : rename.findChildren<QLabel*>()) {
            labelled = labelled || label->text() == texts.text(QStringLiteral("rename_object_label"));
        }
        EXPECT_TRUE(labelled);
        nuvra::testing::saveScreenshot(&rename, QStringLiteral("document_studio"),
                                       QStringLiteral("rename_dialog_") + QLatin1String(language));
    }
}

}  // namespace
}  // namespace nuvra::reporting
