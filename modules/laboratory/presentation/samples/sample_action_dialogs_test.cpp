/*
 * Drives the rejection, retain, consume and dispose dialogs with key and mouse events and checks
 * what they hand back. A test starts a show task, finds the open dialog under the host, fills it
 * in and closes it, then runs the task for its answer. Confirming gives trimmed input, while
 * cancelling or pressing Escape gives an empty optional. Where a host is used for several dialogs
 * in turn, pending events are processed before the next one opens.
 */
#include "modules/laboratory/presentation/samples/lab_retention_date_picker.h"
#include "modules/laboratory/presentation/samples/lab_sample_dialog_test_support.h"
#include "modules/laboratory/presentation/samples/sample_consume_dialog.h"
#include "modules/laboratory/presentation/samples/sample_dispose_dialog.h"
#include "modules/laboratory/presentation/samples/sample_rejection_dialog.h"
#include "modules/laboratory/presentation/samples/sample_retain_dialog.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/details/nuvra_date_picker.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace nuvra::lab::test;
using nuvra::testing::runTask;

TEST(SampleRejectionDialogTest, BlankReasonStaysOpenUntilTypedThenGivesItTrimmed) {
    DialogHost host;
    // The task is kept while the test works on the open dialog, and run at the end once there is
    // an answer to collect.
    auto shown = showSampleRejectionDialog(host.get());
    auto* dialog = openDialogOf<SampleRejectionDialog>(host.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->focusWidget(), dialog->reasonField()->editor());
    // Three blanks trim to nothing, so the confirm that follows must be refused with an error on
    // the field.
    typeInto(dialog->reasonField(), QStringLiteral("   "));
    press(dialog->confirmButton());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(errorOf(dialog->reasonField()), labSampleText("validation_required"));

    typeInto(dialog->reasonField(), QStringLiteral(" cracked cube "));
    // Typing alone clears the error, before confirm is pressed again.
    EXPECT_EQ(errorOf(dialog->reasonField()), QString());
    press(dialog->confirmButton());
    EXPECT_EQ(runTask(std::move(shown)), QStringLiteral("cracked cube"));
}

TEST(SampleRejectionDialogTest, CancelAndEscapeGiveNothing) {
    DialogHost host;
    for (const bool escape : {false, true}) {
        auto shown = showSampleRejectionDialog(host.get());
        auto* dialog = openDialogOf<SampleRejectionDialog>(host.get());
        ASSERT_NE(dialog, nullptr);
        // Text is entered first to show that leaving the dialog drops it instead of returning it.
        typeInto(dialog->reasonField(), QStringLiteral("typed"));
        if (escape) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            press(dialog->cancelButton());
        }
        EXPECT_EQ(runTask(std::move(shown)), std::nullopt) << escape;
        // Lets the closed dialog's pending events run before the next round looks for a dialog of
        // the same type on this host.
        QCoreApplication::processEvents();
    }
}

// Puts a recording picker in place of the shared current one, so that clicking the date box
// records a request and yields the answer a test has set. TearDown clears the shared pointer
// again, so that later tests do not inherit this picker.
class SampleRetainDialogTest : public ::testing::Test {
protected:
    void SetUp() override { LabRetentionDatePicker::setCurrent(picker); }
    void TearDown() override { LabRetentionDatePicker::setCurrent(nullptr); }
    // The framework builds a new fixture for each test, so recorded requests do not carry over
    // from one test to another.
    std::shared_ptr<RecordingRetentionDatePicker> picker = std::make_shared<RecordingRetentionDatePicker>();
};

TEST_F(SampleRetainDialogTest, DefaultDateAndPickerBoundsAreLocalCalendarDays) {
    // One instant, read in zones on either side of midnight.
    const QDateTime instant(QDate(2026, 12, 30), QTime(22, 30), Qt::UTC);
    // 22:30 UTC on 30 December is 01:30 on the 31st in Baghdad (UTC+3), 12:30 on the 31st on
    // Kiritimati (UTC+14) and 14:30 on the 30th in Los Angeles (UTC-8). A default worked out from
    // the UTC day would be one day early in two of the four cases.
    const struct {
        const char* zone;
        QDate today;
    } cases[] = {
        {"UTC", QDate(2026, 12, 30)},
        {"Asia/Baghdad", QDate(2026, 12, 31)},
        {"Pacific/Kiritimati", QDate(2026, 12, 31)},
        {"America/Los_Angeles", QDate(2026, 12, 30)},
    };
    DialogHost host;
    for (const auto& c : cases) {
        // The conversion keeps the instant and changes only the zone it is read in. The dialog
        // gets this value as its clock, so the result does not depend on the day of the run.
        const QDateTime local = instant.toTimeZone(QTimeZone(QByteArray(c.zone)));
        auto shown = showSampleRetainDialog(host.get(), [local] { return local; });
        auto* dialog = openDialogOf<SampleRetainDialog>(host.get());
        ASSERT_NE(dialog, nullptr) << c.zone;
        // From 30 December 2026 this gives 30 March 2027, and from the 31st it gives 31 March.
        const QDate expected = c.today.addDays(90);
        EXPECT_EQ(dialog->dateBox()->text(), expected.toString(Qt::ISODate)) << c.zone;

        QTest::mouseClick(dialog->dateBox(), Qt::LeftButton);
        ASSERT_TRUE(nuvra::testing::waitUntil([&] { return !picker->requests().empty(); })) << c.zone;
        const auto request = picker->requests().back();
        EXPECT_EQ(request.initial, expected) << c.zone;
        EXPECT_EQ(request.first, c.today) << c.zone;
        // The upper bound counts from today, not from the default date.
        EXPECT_EQ(request.last, c.today.addDays(3650)) << c.zone;

        typeInto(dialog->locationField(), QStringLiteral(" Shelf A-3 "));
        press(dialog->confirmButton());
        const std::optional<SampleRetainInput> input = runTask(std::move(shown));
        // Untouched notes come back as no value rather than as an empty string.
        EXPECT_EQ(input, (SampleRetainInput{QStringLiteral("Shelf A-3"), expected.toString(Qt::ISODate), std::nullopt}))
            << c.zone;
        QCoreApplication::processEvents();
        // Leaves the picker answering without a day, so the click in the next round does not
        // change the default date.
        picker->setAnswer(std::nullopt);
    }
}

TEST_F(SampleRetainDialogTest, PickedDayNotesAndTheRequiredLocation) {
    DialogHost host;
    const QDateTime now(QDate(2026, 3, 1), QTime(9, 0));
    auto shown = showSampleRetainDialog(host.get(), [now] { return now; });
    auto* dialog = openDialogOf<SampleRetainDialog>(host.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->focusWidget(), dialog->locationField()->editor());

    // Closing the picker without a day keeps the shown one.
    QTest::mouseClick(dialog->dateBox(), Qt::LeftButton);
    // The first request must be recorded before an answer is set, or the first click could receive
    // the day meant for the second.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return picker->requests().size() == 1; }));
    // 1 March plus 90 days: 31 to reach 1 April, 30 more to 1 May and 29 more to 30 May.
    EXPECT_EQ(dialog->dateBox()->text(), QStringLiteral("2026-05-30"));
    picker->setAnswer(QDate(2027, 1, 15));
    QTest::mouseClick(dialog->dateBox(), Qt::LeftButton);
    // Waits on the shown text, since the request count alone would not prove that the picked day
    // reached the box.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return dialog->dateBox()->text() == QStringLiteral("2027-01-15"); }));

    typeInto(dialog->notesField(), QStringLiteral("  keep dry "));
    // Confirmed with the location still blank. The final check then shows that the picked day and
    // the notes survive a refused confirm.
    press(dialog->confirmButton());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(errorOf(dialog->locationField()), labSampleText("validation_required"));
    typeInto(dialog->locationField(), QStringLiteral("F"));
    EXPECT_EQ(errorOf(dialog->locationField()), QString());
    press(dialog->confirmButton());
    EXPECT_EQ(runTask(std::move(shown)),
              (SampleRetainInput{QStringLiteral("F"), QStringLiteral("2027-01-15"), QStringLiteral("keep dry")}));
}

TEST(SampleConsumeDialogTest, AuthorizationOnlyWhenOfferedAndTicked) {
    DialogHost host;
    // The rows cover a box that is not offered, one left unticked and one ticked; only the last
    // authorises. The notes cover padded, empty and blank text, of which the last two become no
    // value.
    const struct {
        bool offered;
        bool tick;
        const char* notes;
        SampleConsumeInput expected;
    } cases[] = {
        {false, false, " used ", {false, QStringLiteral("used")}},
        {true, false, "", {false, std::nullopt}},
        {true, true, "   ", {true, std::nullopt}},
    };
    for (const auto& c : cases) {
        auto shown = showSampleConsumeDialog(host.get(), c.offered);
        auto* dialog = openDialogOf<SampleConsumeDialog>(host.get());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->authorizationBox() != nullptr, c.offered);
        // The box is null when it is not offered, so a row may set tick only together with
        // offered.
        if (c.tick) QTest::mouseClick(dialog->authorizationBox(), Qt::LeftButton);
        typeInto(dialog->notesField(), QString::fromLatin1(c.notes));
        press(dialog->confirmButton());
        EXPECT_EQ(runTask(std::move(shown)), c.expected) << c.offered << c.tick;
        QCoreApplication::processEvents();
    }
}

TEST(SampleDisposeDialogTest, OtherReasonWithTypedTextThenBackToACode) {
    DialogHost host;
    auto shown = showSampleDisposeDialog(host.get());
    auto* dialog = openDialogOf<SampleDisposeDialog>(host.get());
    ASSERT_NE(dialog, nullptr);
    QComboBox* combo = dialog->reasonList()->comboBox();
    // The first code is chosen from the start, so the dialog opens with a usable reason.
    EXPECT_EQ(dialog->reasonCode(), QStringLiteral("EXPIRED_RETENTION"));
    EXPECT_EQ(combo->count(), 5);
    EXPECT_FALSE(dialog->otherReasonField()->isVisible());

    combo->setFocus();
    // End jumps to the last of the five entries, index 4, which is the one that reveals the text
    // field.
    QTest::keyClick(combo, Qt::Key_End);
    EXPECT_EQ(dialog->reasonCode(), QStringLiteral("OTHER"));
    EXPECT_EQ(dialog->reasonList()->shownText(), labSampleText("reason_other"));
    EXPECT_TRUE(dialog->otherReasonField()->isVisible());
    // Nothing has been typed yet, so "OTHER" on its own must not be accepted as a reason.
    press(dialog->confirmButton());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(errorOf(dialog->otherReasonField()), labSampleText("validation_required"));
    typeInto(dialog->otherReasonField(), QStringLiteral(" flooded store "));
    EXPECT_EQ(errorOf(dialog->otherReasonField()), QString());

    // Back to a code: the typed text is ignored.
    QTest::keyClick(combo, Qt::Key_Up);
    // Up moves from index 4 to index 3, which hides the text field again.
    EXPECT_EQ(dialog->reasonCode(), QStringLiteral("REGULATORY_COMPLIANCE"));
    EXPECT_FALSE(dialog->otherReasonField()->isVisible());
    typeInto(dialog->documentField(), QStringLiteral(" DOC-77 "));
    press(dialog->confirmButton());
    EXPECT_EQ(runTask(std::move(shown)),
              (SampleDisposeInput{QStringLiteral("REGULATORY_COMPLIANCE"), QStringLiteral("DOC-77"), std::nullopt}));
}

TEST(SampleDisposeDialogTest, OtherReasonTypedIsReturnedInPlaceOfTheCode) {
    DialogHost host;
    auto shown = showSampleDisposeDialog(host.get());
    auto* dialog = openDialogOf<SampleDisposeDialog>(host.get());
    ASSERT_NE(dialog, nullptr);
    dialog->reasonList()->comboBox()->setFocus();
    QTest::keyClick(dialog->reasonList()->comboBox(), Qt::Key_End);
    typeInto(dialog->otherReasonField(), QStringLiteral(" flooded store "));
    typeInto(dialog->notesField(), QStringLiteral(" n "));
    press(dialog->confirmButton());
    // The caller receives the typed text where a code would stand, and the untouched document
    // field gives no value.
    EXPECT_EQ(runTask(std::move(shown)),
              (SampleDisposeInput{QStringLiteral("flooded store"), std::nullopt, QStringLiteral("n")}));

    // Lets the first dialog finish closing, so that the search below finds the second one on the
    // shared host.
    QCoreApplication::processEvents();
    auto again = showSampleDisposeDialog(host.get());
    auto* fresh = openDialogOf<SampleDisposeDialog>(host.get());
    ASSERT_NE(fresh, nullptr);
    // Values start afresh on every opening.
    EXPECT_EQ(fresh->reasonCode(), QStringLiteral("EXPIRED_RETENTION"));
    // Closes the second dialog so that its task can finish within the test.
    QTest::keyClick(fresh, Qt::Key_Escape);
    EXPECT_EQ(runTask(std::move(again)), std::nullopt);
}

}  // namespace
}  // namespace nuvra::lab
