/*
 * Checks the parameters dialog against four queries served by a test backend: which rows are
 * listed, what each line shows, how texts align in both directions, and how editing closes the
 * dialog. The fixture loads the queries through a real controller before each test, so the rows
 * pass through the same parsing as in use. The queries differ on purpose in edit right, simple
 * mode and completeness of their parameters, and the tests pick them by id.
 */
#include "platform/reporting/document_studio/parameters/document_studio_parameters_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/reporting/document_studio/query_management/query_management_controller.h"
#include "platform/reporting/document_studio/query_management/query_management_fixture.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace parameters_dialog_test {
namespace {

using design::NuvraButton;
using nuvra::testing::runTask;

// Takes the row by value and overwrites its "parameters" entry, so the row passed in as an lvalue
// stays unchanged.
Json withParameters(Json row, Json parameters) {
    row["parameters"] = std::move(parameters);
    return row;
}

class ParametersDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        // q2 gathers the awkward cases: no right to edit, a parameter with neither type nor
        // source, and an entry that isn't an object at all.
        Json simpleOff = withParameters(qm_testing::queryRowJson("q2", "الزيارات", "Visits", false),
                                        Json::array({Json{{"code", "ward"}}, "not a map"}));
        simpleOff["simpleCompatibility"] = Json{{"compatible", false}};
        // The reply has to be registered before load() asks for it. q1 has one parameter flagged
        // with a real boolean and one with the text "true", q3 declares an empty list, and q4 has
        // a single parameter with nothing but a code.
        backend.on(QStringLiteral("GET"), qm_testing::kQueriesPath)
            .reply(
                200,
                qm_testing::queryListJson(Json::array(
                    {withParameters(qm_testing::queryRowJson("q1", "الفحوص", "Tests"),
                                    Json::array({Json{{"code", "from"}, {"type", "date"}, {"source", "user"}, {"required", true}},
                                                 Json{{"code", "lab"}, {"type", "text"}, {"required", "true"}}})),
                     simpleOff, withParameters(qm_testing::queryRowJson("q3", "بلا", "None"), Json::array()),
                     withParameters(qm_testing::queryRowJson("q4", "أخرى", "Other"), Json::array({Json{{"code", "x"}}}))})));
        queriesOwned = std::make_unique<QueryManagementController>(QStringLiteral("fac-7"), qm_testing::repositoryOn(backend),
                                                                   QStringLiteral("tenant-1"));
        runTask(queries().load());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // payload without checking it again.
        ASSERT_TRUE(queries().payload().has_value()) << queries().errorCode().value_or(QString()).toStdString();
    }
    // Declared before the controller, which works through it, so it is destroyed after the
    // controller.
    nuvra::testing::TestBackend backend;
    std::unique_ptr<QueryManagementController> queriesOwned;
    QueryManagementController& queries() { return *queriesOwned; }
    const PlatformDocumentStudioLocalizations english{QStringLiteral("en")};
};

QStringList idsOf(const QList<QueryManagementRow>& rows) {
    QStringList ids;
    for (const QueryManagementRow& row : rows) ids << row.id;
    return ids;
}

TEST_F(ParametersDialogTest, ListsTheUsedQueriesThatDeclareParameters) {
    // No ids means no limit, yet q3 is still dropped for its empty parameter list.
    EXPECT_EQ(idsOf(parameterQueryRows(queries(), {})), (QStringList{"q1", "q2", "q4"}));
    EXPECT_EQ(idsOf(parameterQueryRows(queries(), {QStringLiteral("q1"), QStringLiteral("q3")})), QStringList{"q1"});
    EXPECT_TRUE(parameterQueryRows(queries(), {QStringLiteral("q3")}).isEmpty());

    DocumentStudioParametersDialog dialog(english, queries(), [](const QueryManagementRow&, bool) {},
                                          {QStringLiteral("q1"), QStringLiteral("q2")});
    // The class's static show() hides the inherited one, so the base has to be named to show the
    // dialog without awaiting it.
    dialog.QDialog::show();
    EXPECT_EQ(dialog.width(), 700);
    EXPECT_LE(dialog.maximumHeight(), 620);
    QWidget* from = dialog.findChild<QWidget*>(QStringLiteral("parameter_q1_from"));
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->findChild<QLabel*>(QStringLiteral("parameter_meta"))->text(), QStringLiteral("date • user"));
    EXPECT_NE(from->findChild<QWidget*>(QStringLiteral("parameter_required")), nullptr);
    QWidget* lab = dialog.findChild<QWidget*>(QStringLiteral("parameter_q1_lab"));
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(lab->findChild<QWidget*>(QStringLiteral("parameter_required")), nullptr) << "the text \"true\" is no flag";
    QWidget* ward = dialog.findChild<QWidget*>(QStringLiteral("parameter_q2_ward"));
    ASSERT_NE(ward, nullptr);
    // Both placeholders are empty for this parameter, which leaves the separator with its spaces.
    EXPECT_EQ(ward->findChild<QLabel*>(QStringLiteral("parameter_meta"))->text(), QStringLiteral(" • "));
    EXPECT_NE(dialog.findChild<NuvraButton*>(QStringLiteral("parameters_edit_q1")), nullptr);
    EXPECT_EQ(dialog.findChild<NuvraButton*>(QStringLiteral("parameters_edit_q2")), nullptr) << "no edit right";
    EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("parameters_none")), nullptr);
    nuvra::testing::saveScreenshot(&dialog, QStringLiteral("document_studio"), QStringLiteral("parameters_dialog_en"));
    // The empty braces stand for no callback and no id limit, so q1 is listed and its missing edit
    // button can only come from the missing callback.
    DocumentStudioParametersDialog arabic(PlatformDocumentStudioLocalizations(QStringLiteral("ar")), queries(), {}, {});
    arabic.QDialog::show();
    EXPECT_EQ(arabic.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(arabic.findChild<NuvraButton*>(QStringLiteral("parameters_edit_q1")), nullptr) << "no callback, no edit";
    nuvra::testing::saveScreenshot(&arabic, QStringLiteral("document_studio"), QStringLiteral("parameters_dialog_ar"));
}

// Codes and types are Latin text: in either direction they keep to the
// reading side, beside their icon, not to the side their own letters run from.
TEST_F(ParametersDialogTest, ParameterTextsKeepToTheReadingSide) {
    for (const auto& [language, side] : {std::pair{"en", Qt::AlignLeft}, std::pair{"ar", Qt::AlignRight}}) {
        DocumentStudioParametersDialog dialog(PlatformDocumentStudioLocalizations(QString::fromLatin1(language)), queries(), {},
                                              {});
        // The anchored pattern picks the title and meta labels alone and leaves out the line
        // widgets, whose names also start with "parameter_".
        const QList<QLabel*> texts = dialog.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^parameter_(title|meta)$")));
        ASSERT_FALSE(texts.isEmpty());
        // The horizontal mask includes AlignAbsolute, so the comparison fails if that flag is
        // dropped, even when the side itself is right.
        for (QLabel* text : texts)
            EXPECT_EQ(text->alignment() & Qt::AlignHorizontal_Mask, side | Qt::AlignAbsolute)
                << language << ": " << text->text().toStdString();
    }
}

TEST_F(ParametersDialogTest, NoListedQueryShowsTheNoneText) {
    // q3 exists but declares nothing, so the filter leaves no rows and the constructor takes the
    // branch without cards.
    DocumentStudioParametersDialog dialog(english, queries(), {}, {QStringLiteral("q3")});
    ASSERT_NE(dialog.findChild<QLabel*>(QStringLiteral("parameters_none")), nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("parameters_none"))->text(),
              QStringLiteral("No declared parameters were found for the queries used by this document."));
}

TEST_F(ParametersDialogTest, EditClosesTheDialogBeforeTheCallbackRuns) {
    bool closedFirst = false;
    QString edited;
    std::optional<bool> simple;
    // The callback must exist before the dialog that receives it, so it captures this pointer by
    // reference and the address is filled in after construction.
    DocumentStudioParametersDialog* shown = nullptr;
    auto editQuery = [&](const QueryManagementRow& row, bool simpleMode) {
        // Records the visibility at the moment of the call. Checking after the click would find
        // the dialog closed whichever step came first.
        closedFirst = shown && !shown->isVisible();
        edited = row.id;
        simple = simpleMode;
    };
    DocumentStudioParametersDialog dialog(english, queries(), editQuery, {});
    shown = &dialog;
    dialog.QDialog::show();
    dialog.findChild<NuvraButton*>(QStringLiteral("parameters_edit_q1"))->click();
    EXPECT_EQ(edited, QStringLiteral("q1"));
    EXPECT_TRUE(closedFirst);
    // Comparing the optional with true covers two things: the callback ran, and it was told that
    // q1 allows simple mode.
    EXPECT_EQ(simple, true);
    // Editing ends the dialog the same way as the close button, through reject(), so its result
    // alone doesn't tell the two apart.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace parameters_dialog_test
}  // namespace nuvra::reporting
