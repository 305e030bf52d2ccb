/*
 * Tests the create dialog as a user reaches it: the fixture opens the schemes page over a scripted
 * backend, waits for its first load and presses the create button. The dialog is held in a
 * QPointer, which turns null once it has deleted itself. The loads spy counts the page's settled
 * loads: the fixture accounts for one, so a count of two means that the page reloaded after a
 * creation.
 */
#include "modules/enterprise_admin/document_registry/presentation/schemes/create_scheme_dialog.h"

#include "modules/enterprise_admin/document_registry/presentation/schemes/document_numbering_schemes_page.h"
#include "modules/enterprise_admin/document_registry/presentation/schemes/pattern_builder_widget.h"
#include "modules/enterprise_admin/document_registry/presentation/schemes/schemes_test_support.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "testing/run_task.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace schemes_test;
using testing::waitUntil;

class CreateSchemeDialogTest : public ::testing::Test {
protected:
    CreateSchemeDialogTest() {
        backend.start();
        // Scripted before the page exists, because the page loads without being asked.
        backend.on("GET", kSchemesPath).reply(200, pageJson(Json::array(), 0));
        window = std::make_unique<QWidget>();
        window->resize(1000, 700);
        page = new DocumentNumberingSchemesPage(QStringLiteral("t1"), serviceOn(backend), window.get());
        page->resize(1000, 700);
        loads = std::make_unique<QSignalSpy>(page, &DocumentNumberingSchemesPage::loadSettled);
        // Connected before the button is pressed, or the opening would be missed. The signal
        // carries a plain QWidget, and the static cast holds because openCreateDialog() makes a
        // CreateSchemeDialog.
        QObject::connect(page, &DocumentNumberingSchemesPage::createDialogOpened, page,
                         [this](QWidget* opened) { dialog = static_cast<CreateSchemeDialog*>(opened); });
        window->show();
        EXPECT_TRUE(waitUntil([&] { return loads->count() == 1; }));
        page->findChild<design::NuvraButton*>(QStringLiteral("btn_create_scheme"))->click();
        EXPECT_TRUE(waitUntil([&] { return dialog && dialog->isVisible(); }));
        // A fixed day makes the date tokens predictable: {YEAR} gives 2025, {MONTH} 03 and {DAY}
        // 05.
        dialog->patternBuilder()->setToday([] { return QDate(2025, 3, 5); });
    }
    ~CreateSchemeDialogTest() override {
        // A test may have closed the dialog already; the pointer is then null.
        if (dialog) dialog->reject();
    }

    // Replaces the text key by key, so the field's change signals fire as in real typing. The
    // two-line description has no line edit and takes the other branch.
    static void type(design::NuvraTextField* field, const QString& text) {
        if (QLineEdit* line = field->lineEdit()) {
            line->clear();
            QTest::keyClicks(line, text);
        } else {
            field->textEdit()->clear();
            QTest::keyClicks(field->textEdit(), text);
        }
    }
    QString preview() const { return dialog->patternBuilder()->previewLabel()->text(); }
    void press(const QString& token) { dialog->patternBuilder()->chip(token)->click(); }

    // Members are destroyed in reverse order: first the spy, then the window with the page in it,
    // and the backend last, so the page does not outlive the server it talks to.
    testing::TestBackend backend;
    std::unique_ptr<QWidget> window;
    DocumentNumberingSchemesPage* page = nullptr;
    std::unique_ptr<QSignalSpy> loads;
    QPointer<CreateSchemeDialog> dialog;
};

TEST_F(CreateSchemeDialogTest, PreviewFollowsThePatternAndThePrefix) {
    EXPECT_EQ(preview(), QStringLiteral("OUT/2025/00001"));
    type(dialog->patternField(), QStringLiteral("{PREFIX}-{DOC_TYPE}-{SCOPE_CODE}-{YEAR}{MONTH}{DAY}-{SEQ:3}"));
    type(dialog->prefixField(), QStringLiteral("IN"));
    // LTR and FAC-01 are the builder's sample values for the document type and scope. The number
    // keeps five digits in the preview although the token says {SEQ:3}.
    EXPECT_EQ(preview(), QStringLiteral("IN-LTR-FAC-01-20250305-00001"));
    dialog->prefixField()->lineEdit()->clear();
    // With the prefix field empty, the preview falls back to OUT.
    EXPECT_EQ(preview(), QStringLiteral("OUT-LTR-FAC-01-20250305-00001"));
    dialog->patternField()->lineEdit()->clear();
    EXPECT_EQ(preview(), QStringLiteral("—"));
    // The preview repeats what the user types, so it must not be read as rich text.
    EXPECT_EQ(dialog->patternBuilder()->previewLabel()->textFormat(), Qt::PlainText);
}

TEST_F(CreateSchemeDialogTest, ChipsAppendWithoutACaretAndReplaceTheSelectionWithOne) {
    QLineEdit* pattern = dialog->patternField()->lineEdit();
    // The pattern field has not been clicked yet, so the chip goes to the end, with a slash put
    // before it.
    press(QStringLiteral("{YEAR}"));
    EXPECT_EQ(pattern->text(), QStringLiteral("{PREFIX}/{YEAR}/{SEQ:5}/{YEAR}"));
    press(QStringLiteral("{DAY}"));
    EXPECT_EQ(pattern->text(), QStringLiteral("{PREFIX}/{YEAR}/{SEQ:5}/{YEAR}/{DAY}"));

    pattern->setText(kDefaultNumberPattern);
    QTest::mouseClick(pattern, Qt::LeftButton);
    // Position 8 is just behind {PREFIX}. A chip put in at the caret gets no slash, and the caret
    // moves past its six characters to 14.
    pattern->setCursorPosition(8);
    press(QStringLiteral("{YEAR}"));
    EXPECT_EQ(pattern->text(), QStringLiteral("{PREFIX}{YEAR}/{YEAR}/{SEQ:5}"));
    EXPECT_EQ(pattern->cursorPosition(), 14);
    // Characters 22 to 28 are {SEQ:5}, so the chip takes the place of that whole token.
    pattern->setSelection(22, 7);
    press(QStringLiteral("{DAY}"));
    EXPECT_EQ(pattern->text(), QStringLiteral("{PREFIX}{YEAR}/{YEAR}/{DAY}"));
    EXPECT_EQ(preview(), QStringLiteral("OUT2025/2025/05"));
}

TEST_F(CreateSchemeDialogTest, BlankRequiredFieldsSayRequiredAndSendNothing) {
    // Three spaces count as blank, just like the untouched code field.
    type(dialog->nameField(), QStringLiteral("   "));
    dialog->patternField()->lineEdit()->clear();
    dialog->saveButton()->click();
    // Nothing signals a submit that stopped at validation, so the test gives a wrongly sent
    // request a moment to show up.
    QTest::qWait(20);
    for (design::NuvraTextField* field : {dialog->codeField(), dialog->nameField(), dialog->patternField()}) {
        EXPECT_EQ(field->errorLabel()->text(), QStringLiteral("Required")) << field->objectName().toStdString();
        EXPECT_TRUE(field->errorLabel()->isVisibleTo(dialog));
    }
    EXPECT_FALSE(dialog->descriptionField()->errorLabel()->isVisibleTo(dialog));
    EXPECT_TRUE(backend.requestsTo("POST", kSchemesPath).empty());
    EXPECT_FALSE(dialog->isSubmitting());
}

TEST_F(CreateSchemeDialogTest, SavingSendsTrimmedTextsAndReloadsThePageWithTheCreatedScheme) {
    backend.on("POST", kSchemesPath).reply(201, Json{{"success", true}, {"data", schemeJson("new", "CIR")}});
    type(dialog->codeField(), QStringLiteral("  CIR  "));
    type(dialog->nameField(), QStringLiteral(" Circulars "));
    type(dialog->descriptionField(), QStringLiteral(" yearly circulars "));
    dialog->prefixField()->lineEdit()->clear();
    // Index 1 is monthly; the body below must then say MONTHLY.
    emit dialog->resetPolicyBox()->indexChosen(1);
    type(dialog->patternField(), QStringLiteral(" CIR/{SEQ} "));
    dialog->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return loads->count() == 2; }));
    // The dialog may be hidden or already deleted at this point, and both are fine.
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    const auto sent = backend.requestsTo("POST", kSchemesPath);
    ASSERT_EQ(sent.size(), 1u);
    // Compares the raw body, so key order counts too. The cleared prefix is sent as an empty
    // string, and suffix and padding are there although the form does not ask for them.
    EXPECT_EQ(sent.front().body.toStdString(),
              R"({"tenant_id":"t1","code":"CIR","name":"Circulars","description":"yearly circulars","reset_policy":"MONTHLY",)"
              R"("initial_pattern":"CIR/{SEQ}","prefix":"","suffix":"","padding":5})");
}

TEST_F(CreateSchemeDialogTest, AFailureShowsTheBannerAndKeepsTheFields) {
    backend.on("POST", kSchemesPath).reply(409, Json{{"code", "SCHEME_CODE_TAKEN"}, {"detail", "The code is already used."}});
    type(dialog->codeField(), QStringLiteral("SCH-MEMO"));
    type(dialog->nameField(), QStringLiteral("Memos"));
    // Watches from before the click, so the outcome cannot slip by.
    QSignalSpy settled(dialog.data(), &CreateSchemeDialog::submitSettled);
    dialog->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return settled.count() == 1; }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->errorBanner()->isVisibleTo(dialog));
    EXPECT_TRUE(dialog->errorBanner()->text().contains(QStringLiteral("The code is already used.")));
    EXPECT_EQ(dialog->errorBanner()->textFormat(), Qt::PlainText);
    EXPECT_EQ(dialog->codeField()->text(), QStringLiteral("SCH-MEMO"));
    EXPECT_FALSE(dialog->isSubmitting());
    EXPECT_TRUE(dialog->saveButton()->params().isEnabled());
    // The single load is the fixture's; a refused creation must not reload the page.
    EXPECT_EQ(loads->count(), 1);
}

TEST_F(CreateSchemeDialogTest, AnAnswerAfterClosingIsDroppedAndThePageDoesNotReload) {
    auto& route = backend.on("POST", kSchemesPath).reply(201, Json{{"success", true}, {"data", schemeJson("new", "CIR")}});
    route.hold();
    type(dialog->codeField(), QStringLiteral("CIR"));
    type(dialog->nameField(), QStringLiteral("Circulars"));
    dialog->saveButton()->click();
    // Waits until the backend holds the request. Closing sooner could test a dialog that had not
    // sent anything.
    ASSERT_TRUE(waitUntil([&] { return route.heldCount() == 1; }));
    EXPECT_TRUE(dialog->isSubmitting());
    dialog->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !dialog; }));
    route.release();
    // Leaves time for the late answer to arrive and do harm, if it were going to.
    QTest::qWait(100);
    EXPECT_EQ(loads->count(), 1);
    EXPECT_EQ(backend.requestsTo("GET", kSchemesPath).size(), 1u);
}

}  // namespace
}  // namespace nuvra
