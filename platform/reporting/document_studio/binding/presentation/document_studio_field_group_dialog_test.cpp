/*
 * Drives the field group dialog through its named widgets, then checks its getters and the
 * insertReportObject payloads that reach the test canvas. The fixture queues a catalogue reply
 * before it gives the controller a context, and open() returns a dialog after waiting for that
 * catalogue, because the field checkboxes depend on it. Confirming works asynchronously: tests
 * first wait for the messages or for the error, and only then read the result. Object names such
 * as field-group-field-total end in a field code, so the codes used must exist in the query
 * selected at that moment.
 */
#include "platform/reporting/document_studio/binding/presentation/document_studio_field_group_dialog.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_test_support.h"
#include "testing/screenshots.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace nuvra::reporting {
namespace {

using namespace dialog_testing;
using design::NuvraButton;
using design::NuvraDropdown;

// The default for open(). At namespace scope it outlives the dialogs the tests create, so a
// reference to it stays valid.
const PlatformDocumentStudioLocalizations kGroupEnglish(QStringLiteral("en"));

class FieldGroupDialogTest : public BindingControllerTest {
protected:
    void SetUp() override {
        // Queued first, so that a catalogue request made from setContext onwards finds its reply.
        catalogueRoute().reply(200, dialogCatalogue());
        controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
    }
    // A timeout is reported with EXPECT and the dialog is still returned: the ASSERT macros need a
    // function that returns void.
    std::unique_ptr<DocumentStudioFieldGroupDialog> open(const PlatformDocumentStudioLocalizations& texts = kGroupEnglish) {
        auto dialog = std::make_unique<DocumentStudioFieldGroupDialog>(texts, controller);
        // The qualified call is needed because the dialog class has a static show() of its own,
        // which hides the one inherited from QDialog.
        dialog->QDialog::show();
        EXPECT_TRUE(waitForCatalogue(controller));
        settle();
        return dialog;
    }
    // Clicks instead of setting a state, so a second tick of the same code takes the field out
    // again.
    static void tick(QWidget* dialog, const char* code) {
        findNamed<QCheckBox>(dialog, QStringLiteral("field-group-field-") + QLatin1String(code))->click();
    }
    static void press(QWidget* dialog, const QString& name) { findNamed<NuvraButton>(dialog, name)->click(); }
    // An empty string stands for a missing label as well as a hidden one. isHidden() looks at the
    // label's own state and does not depend on whether its window is on screen.
    static QString shownError(QWidget* dialog) {
        QLabel* error = findNamed<QLabel>(dialog, QStringLiteral("field-group-error"));
        return error && !error->isHidden() ? error->text() : QString();
    }
    // Polls for up to three seconds and accepts more than count messages. It proves that the
    // requests arrived, not that the dialog has finished, so callers wait for result() separately.
    bool waitForInserts(std::size_t count) {
        return QTest::qWaitFor([&] { return canvas.payloadsOf(QStringLiteral("insertReportObject")).size() >= count; }, 3000);
    }
};

TEST_F(FieldGroupDialogTest, OrderPresetsAndTheInsertedMembers) {
    auto dialog = open();
    QWidget* d = dialog.get();
    EXPECT_EQ(dialog->selectedQueryRef(), QStringLiteral("lab"));
    EXPECT_EQ(findNamed<QLabel>(d, QStringLiteral("field-group-selected-count"))->text(), QStringLiteral("Selected fields: 0"));
    tick(d, "total");
    tick(d, "tests");
    tick(d, "day");
    settle();
    // Ticking appends, so the list starts as total, tests, day. The first press gives total, day,
    // tests and the second day, total, tests.
    press(d, QStringLiteral("field-group-up-day"));
    settle();
    press(d, QStringLiteral("field-group-up-day"));
    settle();
    EXPECT_EQ(dialog->selectedFieldKeys(), (QStringList{"day", "total", "tests"}));
    // The first row cannot go up and the last cannot go down, while the first can still go down.
    EXPECT_FALSE(findNamed<NuvraButton>(d, QStringLiteral("field-group-up-day"))->params().isEnabled());
    EXPECT_FALSE(findNamed<NuvraButton>(d, QStringLiteral("field-group-down-tests"))->params().isEnabled());
    EXPECT_TRUE(findNamed<NuvraButton>(d, QStringLiteral("field-group-down-day"))->params().isEnabled());
    EXPECT_EQ(findNamed<QLabel>(d, QStringLiteral("field-group-selected-count"))->text(), QStringLiteral("Selected fields: 3"));

    auto* totalFormat = findNamed<NuvraDropdown<QString>>(d, QStringLiteral("field-group-format-total"));
    EXPECT_EQ(totalFormat->viewParams().optionLabels.mid(0, 4),
              (QStringList{"Automatic (from the query)", "As stored", "Whole number", "Decimal, 1 places"}));
    EXPECT_TRUE(totalFormat->viewParams().optionLabels.contains(QStringLiteral("Currency USD")));
    // A choice other than the default, so that index 0 further down can only come from a reset.
    ASSERT_TRUE(chooseValue(totalFormat, QStringLiteral("decimal:2")));
    settle();
    // Unticked and ticked again, a field starts over at the automatic preset.
    tick(d, "total");
    tick(d, "total");
    settle();
    // The dropdown is looked up again, so the check does not rely on totalFormat surviving the
    // removal of its field.
    EXPECT_EQ(findNamed<NuvraDropdown<QString>>(d, QStringLiteral("field-group-format-total"))->viewParams().selectedIndex, 0);
    // The second tick appends total, which moves it from the middle to the end.
    EXPECT_EQ(dialog->selectedFieldKeys(), (QStringList{"day", "tests", "total"}));
    // Choosing none is not the same as the automatic preset: it is stored as a formatter of kind
    // none, while automatic stores no formatter at all.
    ASSERT_TRUE(
        chooseValue(findNamed<NuvraDropdown<QString>>(d, QStringLiteral("field-group-format-tests")), QStringLiteral("none")));
    settle();
    ASSERT_TRUE(chooseValue(findNamed<NuvraDropdown<QString>>(d, QStringLiteral("field-group-format-day")),
                            QStringLiteral("date:dd/MM/yyyy")));
    settle();
    // The surrounding blanks are deliberate input: the payload has to carry the bare word Summary.
    findNamed<QLineEdit>(d, QStringLiteral("field-group-group-label"))->setText(QStringLiteral("  Summary "));
    nuvra::testing::saveScreenshot(d, QStringLiteral("document_studio"), QStringLiteral("field_group_dialog_insert_en"));

    press(d, QStringLiteral("field-group-confirm"));
    // Each chosen field becomes an insert message of its own, hence three for one confirm.
    ASSERT_TRUE(waitForInserts(3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->result() == QDialog::Accepted; }, 3000));
    const std::vector<Json> members = canvas.payloadsOf(QStringLiteral("insertReportObject"));
    // Rows stand in the chosen order, so comparing by index also checks the order of sending.
    // Formatters are compared as dumped text and must match it character for character.
    const struct {
        const char* field;
        const char* label;
        const char* formatter;  // "" for none
    } expected[] = {{"day", "Day", R"({"kind":"date","options":{"pattern":"dd/MM/yyyy"}})"},
                    {"tests", "Tests", R"({"kind":"none"})"},
                    {"total", "Total", ""}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Json& spec = members[i].at("bindingSpec");
        EXPECT_EQ(spec.at("fieldKey"), expected[i].field);
        EXPECT_EQ(spec.at("label"), expected[i].label);
        // A missing key is mapped to an empty string, which is what the row for total expects
        // after its reset to automatic.
        EXPECT_EQ(spec.contains("formatterConfig") ? spec.at("formatterConfig").dump() : std::string(), expected[i].formatter);
        const Json& display = members[i].at("displayConfig");
        EXPECT_EQ(display.at("labelPosition"), "left");
        EXPECT_EQ(display.at("groupLabel"), "Summary");
        // The id is not known in advance, so each member is compared with the first; sharing it is
        // what ties them into one group.
        EXPECT_EQ(display.at("groupId"), members[0].at("displayConfig").at("groupId"));
    }
}

TEST_F(FieldGroupDialogTest, LabelPositionFollowsTheLanguageAndHiddenLabelsStoreNone) {
    const struct {
        const char* language;
        FieldGroupLabelPosition position;
    } rows[] = {{"ar", FieldGroupLabelPosition::right},
                {"ku", FieldGroupLabelPosition::right},
                {"en", FieldGroupLabelPosition::left},
                {"tr", FieldGroupLabelPosition::left}};
    // These dialogs are never shown and do not wait for the catalogue: the starting position has
    // to be settled by the constructor from the language alone.
    for (const auto& row : rows) {
        DocumentStudioFieldGroupDialog dialog(PlatformDocumentStudioLocalizations(QString::fromLatin1(row.language)), controller);
        EXPECT_EQ(dialog.labelPosition(), row.position) << row.language;
    }
    auto dialog = open();
    QWidget* d = dialog.get();
    auto* position = findNamed<NuvraDropdown<FieldGroupLabelPosition>>(d, QStringLiteral("field-group-label-position"));
    EXPECT_EQ(position->viewParams().optionLabels,
              (QStringList{"Right of the value", "Left of the value", "Above the value", "Below the value"}));
    // The English default is left, so above can only be the value chosen here.
    ASSERT_TRUE(chooseValue(position, FieldGroupLabelPosition::above));
    // Emitting the signal directly tests how the dialog reacts to the request, without the
    // switch's own mouse handling.
    emit findNamed<design::NuvraSwitch>(d, QStringLiteral("field-group-show-labels"))->toggleRequested(false);
    EXPECT_TRUE(position->isHidden());
    // Hiding the labels hides the position dropdown but keeps its value; only the payload leaves
    // it out.
    EXPECT_EQ(dialog->labelPosition(), FieldGroupLabelPosition::above);
    tick(d, "name");
    press(d, QStringLiteral("field-group-confirm"));
    ASSERT_TRUE(waitForInserts(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->result() == QDialog::Accepted; }, 3000));
    const Json display = canvas.payloadsOf(QStringLiteral("insertReportObject")).front().at("displayConfig");
    EXPECT_EQ(display.at("labelVisible"), false);
    // Absence is checked, not a null value. The group label was never filled in, so its key is
    // missing too.
    EXPECT_FALSE(display.contains("labelPosition"));
    EXPECT_FALSE(display.contains("groupLabel"));
}

TEST_F(FieldGroupDialogTest, ValidationAndAFailedInsert) {
    auto dialog = open();
    QWidget* d = dialog.get();
    // Only the shapes a single value can come from are offered.
    EXPECT_EQ(findNamed<NuvraDropdown<QString>>(d, QStringLiteral("field-group-query"))->viewParams().optionLabels,
              (QStringList{"Laboratory totals", "kpis"}));
    // With no field ticked the alias is not complained about; each attempt shows one message, and
    // the next appears once the first cause is gone.
    press(d, QStringLiteral("field-group-confirm"));
    EXPECT_EQ(shownError(d), QStringLiteral("Select at least one field."));
    tick(d, "total");
    // A single blank must count as no alias.
    findNamed<QLineEdit>(d, QStringLiteral("field-group-alias"))->setText(QStringLiteral(" "));
    press(d, QStringLiteral("field-group-confirm"));
    EXPECT_EQ(shownError(d), QStringLiteral("Specify a dataset alias."));
    findNamed<QLineEdit>(d, QStringLiteral("field-group-alias"))->setText(QStringLiteral("primary"));

    // The canvas refuses the second member: the first is removed again, the form stays.
    canvas.reset(QStringLiteral("insertReportObject"));
    tick(d, "tests");
    int inserts = 0;
    canvas.answerWith(QStringLiteral("insertReportObject"), [&](const Json& request) {
        Json reply = canvas.replyTo(request);
        // The counter makes the first request succeed and the second fail: it is 1 for total and 2
        // for tests.
        if (++inserts == 2) {
            reply["error"] = "CANVAS_BUSY";
            return reply;
        }
        reply["error"] = nullptr;
        // The success answer repeats the object id of its own request, marked as verified.
        reply["result"] =
            Json{{"verified", Json{{"verified", true}, {"objectId", request.at("payload").at("objectId")}, {"kind", "SCALAR"}}}};
        return reply;
    });
    press(d, QStringLiteral("field-group-confirm"));
    // Both conditions are needed: the message must be shown and the submission must be over before
    // the form is inspected.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownError(d).isEmpty() && !dialog->isSubmitting(); }, 3000));
    // The user sees the general text; the canvas code CANVAS_BUSY does not appear.
    EXPECT_EQ(shownError(d), QStringLiteral("Could not insert the field group."));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->selectedFieldKeys(), (QStringList{"total", "tests"}));
    settle();
    // Neither member is left, although the canvas accepted the first one.
    EXPECT_TRUE(listedIds().isEmpty());
    nuvra::testing::saveScreenshot(d, QStringLiteral("document_studio"), QStringLiteral("field_group_dialog_error_en"));
}

TEST_F(FieldGroupDialogTest, AnotherQueryEmptiesTheChosenFields) {
    auto dialog = open();
    QWidget* d = dialog.get();
    tick(d, "total");
    tick(d, "day");
    // Gives the old query a field with a format of its own, so that the switch has something to
    // discard.
    ASSERT_TRUE(
        chooseValue(findNamed<NuvraDropdown<QString>>(d, QStringLiteral("field-group-format-total")), QStringLiteral("integer")));
    ASSERT_TRUE(chooseValue(findNamed<NuvraDropdown<QString>>(d, QStringLiteral("field-group-query")), QStringLiteral("kpis")));
    settle();
    EXPECT_TRUE(dialog->selectedFieldKeys().isEmpty());
    EXPECT_EQ(findNamed<QLabel>(d, QStringLiteral("field-group-selected-count"))->text(), QStringLiteral("Selected fields: 0"));
    // Uses findChild because having no such widget is the expected outcome.
    EXPECT_EQ(d->findChild<QCheckBox*>(QStringLiteral("field-group-field-total")), nullptr);
    tick(d, "sum");
    settle();
    // The field of the new query starts at the automatic preset; the integer choice made for total
    // is not carried over.
    EXPECT_EQ(findNamed<NuvraDropdown<QString>>(d, QStringLiteral("field-group-format-sum"))->viewParams().selectedIndex, 0);
}

TEST_F(FieldGroupDialogTest, ShowAnswersFalseWhenCancelledAndScreenshotsInArabic) {
    // The task stays pending while the dialog is open, so it is held here and run to its end only
    // after the cancel press has given it an answer.
    auto opening = DocumentStudioFieldGroupDialog::show(nullptr, controller);
    auto* dialog = shownDialog<DocumentStudioFieldGroupDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitForCatalogue(controller));
    press(dialog, QStringLiteral("field-group-cancel"));
    EXPECT_FALSE(runTask(std::move(opening)));

    auto arabic = open(PlatformDocumentStudioLocalizations(QStringLiteral("ar")));
    EXPECT_EQ(arabic->layoutDirection(), Qt::RightToLeft);
    tick(arabic.get(), "total");
    tick(arabic.get(), "day");
    settle();
    nuvra::testing::saveScreenshot(arabic.get(), QStringLiteral("document_studio"),
                                   QStringLiteral("field_group_dialog_insert_ar"));
    // Two fields are ticked already, so the cleared alias is what makes this confirm fail. The
    // text is only checked for being present, whatever its Arabic wording.
    findNamed<QLineEdit>(arabic.get(), QStringLiteral("field-group-alias"))->clear();
    press(arabic.get(), QStringLiteral("field-group-confirm"));
    EXPECT_FALSE(shownError(arabic.get()).isEmpty());
    nuvra::testing::saveScreenshot(arabic.get(), QStringLiteral("document_studio"),
                                   QStringLiteral("field_group_dialog_error_ar"));
}

}  // namespace
}  // namespace nuvra::reporting
