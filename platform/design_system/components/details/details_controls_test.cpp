/*
 * Tests the date picker's rules, the date picker with its dialog, the details drawer and the
 * export dialog. The rule and style tests are plain tables of cases and need no window. The widget
 * tests run on a shared window fixture, once for each layout direction, with the interface
 * language tied to it: Arabic for right-to-left, English for left-to-right. Several of them also
 * take screenshots of the widget in its current state.
 */
#include "platform/design_system/components/details/date_picker_rules.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/details/nuvra_date_picker.h"
#include "platform/design_system/components/details/nuvra_details_drawer.h"
#include "platform/design_system/components/details/nuvra_export_dialog.h"

#include "platform/common/ui/clipboard.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/directional_window_fixture.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/localization/calendar_localizations.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

using nuvra::testing::waitUntil;

TEST(DatePickerRules, TextsByLanguageValueAndHint) {
    const QDate march5(2024, 3, 5);
    struct Case {
        const char* name;
        std::optional<QDate> value;
        std::optional<QString> hint;
        bool arabic;
        QString expected;
    };
    // The month list is indexed from zero, so entry 2 is March. The hint case is run in Arabic to
    // show that a given hint also replaces the translated prompt.
    const std::vector<Case> cases{
        {"english value", march5, std::nullopt, false, QStringLiteral("2024-03-05")},
        {"arabic value", march5, std::nullopt, true, QStringLiteral("5 ") + iraqiMonthNames()[2] + QStringLiteral(" 2024")},
        {"english prompt", std::nullopt, std::nullopt, false, QStringLiteral("Select date")},
        {"arabic prompt", std::nullopt, std::nullopt, true, QStringLiteral("اختر التاريخ")},
        {"hint", std::nullopt, QStringLiteral("Birth date"), true, QStringLiteral("Birth date")},
        {"value beats hint", march5, QStringLiteral("Birth date"), false, QStringLiteral("2024-03-05")},
    };
    // The case name is added to the failure message, since all rows share this one line.
    for (const Case& c : cases) EXPECT_EQ(datePickerText(c.value, c.hint, c.arabic), c.expected) << c.name;
    EXPECT_TRUE(isArabicLanguage(QStringLiteral("ar")));
    EXPECT_FALSE(isArabicLanguage(QStringLiteral("en")));
    // Kurdish has to stay apart from Arabic: only a code that maps to "ar" counts.
    EXPECT_FALSE(isArabicLanguage(QStringLiteral("ku")));
}

TEST(DatePickerRules, RangeAndClampedInitialDate) {
    // A fixed day keeps the expectations independent of the clock; only the row that gives neither
    // a value nor an initial date should return it.
    const QDate today(2026, 12, 19);
    const DateRange open = datePickerRange(std::nullopt, std::nullopt);
    EXPECT_EQ(open.first, QDate(1900, 1, 1));
    EXPECT_EQ(open.last, QDate(2100, 1, 1));
    const DateRange bounded = datePickerRange(QDate(2020, 1, 1), QDate(2022, 12, 31));
    struct Case {
        const char* name;
        std::optional<QDate> value;
        std::optional<QDate> initial;
        DateRange range;
        QDate expected;
    };
    // The rows cover both the order of choice (value, initial date, today) and the clamping. The
    // first gives a value and a different initial date, both in range, so only the right order
    // passes. The 2150 date goes in as the initial date and comes back as the range's last day,
    // 2100-01-01.
    const std::vector<Case> cases{
        {"value", QDate(2021, 6, 1), QDate(2020, 2, 2), bounded, QDate(2021, 6, 1)},
        {"before the first date", QDate(2019, 1, 1), std::nullopt, bounded, QDate(2020, 1, 1)},
        {"after the last date", QDate(2030, 1, 1), std::nullopt, bounded, QDate(2022, 12, 31)},
        {"initial date without value", std::nullopt, QDate(2020, 5, 5), bounded, QDate(2020, 5, 5)},
        {"today", std::nullopt, std::nullopt, open, today},
        {"today past the open range", std::nullopt, QDate(2150, 1, 1), open, QDate(2100, 1, 1)},
        {"before 1900", QDate(1850, 1, 1), std::nullopt, open, QDate(1900, 1, 1)},
    };
    for (const Case& c : cases) EXPECT_EQ(datePickerInitialDate(c.value, c.initial, today, c.range), c.expected) << c.name;
}

class DetailsControlsTest : public testsupport::DirectionalWindowFixture {
protected:
    void SetUp() override {
        setUpWindow(QSize(760, 560));
        // Read once and captured by value, because the callback is kept in the design services
        // after this method returns.
        const bool arabic = rtl();
        designServices().currentLanguage = [arabic] { return arabic ? QStringLiteral("ar") : QStringLiteral("en"); };
    }
    void TearDown() override { tearDownWindow(); }
};

// Follows one picker through a confirmed choice and then a cancelled one. The value lies before
// the first allowed date on purpose, to separate what the field shows from where the dialog opens.
TEST_P(DetailsControlsTest, TheDatePickerOpensClampedAndReportsTheConfirmedDate) {
    std::vector<QDate> changes;
    NuvraDatePickerParams params;
    params.label = QStringLiteral("Due date");
    params.onChanged = [&](const QDate& date) { changes.push_back(date); };
    params.value = QDate(2019, 3, 5);
    params.firstDate = QDate(2020, 1, 1);
    params.lastDate = QDate(2020, 12, 31);
    auto* picker = place(new NuvraDatePicker(params));
    EXPECT_EQ(picker->isArabic(), rtl());
    // The field shows the value as given, 2019-03-05, even though it is out of range; only the
    // dialog's starting date is clamped.
    EXPECT_EQ(picker->fieldText(), rtl() ? formatIraqiDate(QDate(2019, 3, 5)) : QStringLiteral("2019-03-05"));
    shot(picker, QStringLiteral("date_picker_value"));

    picker->field()->tapped();
    // Waits for the dialog to exist and be visible. The check is an ASSERT because the following
    // lines dereference the dialog.
    ASSERT_TRUE(waitUntil([&] { return picker->dialog() != nullptr && picker->dialog()->isVisible(); }));
    NuvraDateDialog* dialog = picker->dialog();
    // 2019-03-05 moved up to the first allowed day.
    EXPECT_EQ(dialog->selectedDate(), QDate(2020, 1, 1));
    EXPECT_EQ(dialog->calendar()->minimumDate(), QDate(2020, 1, 1));
    EXPECT_EQ(dialog->calendar()->maximumDate(), QDate(2020, 12, 31));
    EXPECT_EQ(dialog->helpText(), rtl() ? QStringLiteral("اختر التاريخ") : QStringLiteral("Select date"));
    EXPECT_EQ(dialog->cancelButton()->params().label, rtl() ? QStringLiteral("إلغاء") : QStringLiteral("Cancel"));
    EXPECT_EQ(dialog->confirmButton()->params().label, rtl() ? QStringLiteral("موافق") : QStringLiteral("OK"));
    // The clamped date falls in January, so the title must name that month in the interface
    // language.
    EXPECT_TRUE(dialog->monthTitle().contains(rtl() ? iraqiMonthNames()[0] : QStringLiteral("January")))
        << dialog->monthTitle().toStdString();
    shot(dialog, QStringLiteral("date_picker_dialog"));
    // 14 February 2020 lies inside the calendar's limits and differs from the starting date, so
    // the reported date can only come from this selection.
    dialog->calendar()->setSelectedDate(QDate(2020, 2, 14));
    dialog->confirmButton()->click();
    // An ASSERT, since reading the first entry of an empty list would be undefined.
    ASSERT_TRUE(waitUntil([&] { return !changes.empty(); }));
    EXPECT_EQ(changes[0], QDate(2020, 2, 14));

    // Cancelling reports nothing.
    picker->field()->tapped();
    ASSERT_TRUE(waitUntil([&] { return picker->dialog() != nullptr && picker->dialog()->isVisible(); }));
    picker->dialog()->cancelButton()->click();
    // Waiting until the picker has let go of its dialog makes sure the cancel has been handled
    // before the reports are counted.
    ASSERT_TRUE(waitUntil([&] { return picker->dialog() == nullptr; }));
    // Still the single report from the confirmed choice.
    EXPECT_EQ(changes.size(), 1u);
}

// Covers the prompt and its colour, then gives the same picker a value to show that setParams also
// switches the text colour.
TEST_P(DetailsControlsTest, AnEmptyDatePickerShowsThePromptInTheSubtleColour) {
    NuvraDatePickerParams params;
    params.onChanged = [](const QDate&) {};
    auto* picker = place(new NuvraDatePicker(params));
    EXPECT_EQ(picker->fieldText(), rtl() ? QStringLiteral("اختر التاريخ") : QStringLiteral("Select date"));
    EXPECT_EQ(picker->fieldTextColor(), controlThemeFor(picker).subtle);
    shot(picker, QStringLiteral("date_picker_empty"));
    params.value = QDate(2024, 3, 5);
    picker->setParams(params);
    // The theme is asked for through the picker, so the expected colour comes from the theme that
    // applies to that widget.
    EXPECT_EQ(picker->fieldTextColor(), controlThemeFor(picker).onSurface);
}

// Checks how the drawer's radius and background are read from the component tokens, and what they
// fall back to when a token is absent or cannot be used.
TEST(DrawerStyle, TokensWithFallbacks) {
    struct Case {
        const char* name;
        Json tokens;
        double radius;
        std::optional<QColor> background;  // none: the surface colour
    };
    // A number and a numeric text with spaces around it both give 16. The unusable "wide" and
    // "#zz" behave like missing tokens: radius 12 and the theme's surface colour.
    const std::vector<Case> cases{
        {"number", {{"radius", 16}}, 16, std::nullopt},
        {"numeric text", {{"radius", " 16 "}, {"background", "#112233"}}, 16, QColor(0x11, 0x22, 0x33)},
        {"bad colour", {{"radius", "wide"}, {"background", "#zz"}}, 12, std::nullopt},
        {"none", Json::object(), 12, std::nullopt},
    };
    for (const Case& c : cases) {
        ControlTheme theme = ControlTheme::builtInLight();
        // Only the drawer's entry is present, so each row starts from the built-in light theme
        // with no other component tokens.
        theme.componentTokens = Json{{"drawer", c.tokens}};
        const DrawerStyle style = drawerStyle(theme);
        EXPECT_DOUBLE_EQ(style.radius, c.radius) << c.name;
        EXPECT_EQ(style.background, c.background.value_or(theme.surface)) << c.name;
    }
}

// Builds a drawer with only a title and a close callback, then one with a subtitle and actions,
// and compares the optional parts.
TEST_P(DetailsControlsTest, TheDrawerShowsSubtitleAndActionBarOnlyWhenGiven) {
    int closes = 0;
    NuvraDetailsDrawerParams bare;
    bare.title = QStringLiteral("Invitation");
    bare.onClose = [&] { ++closes; };
    auto* drawer = place(new NuvraDetailsDrawer(new QLabel(QStringLiteral("body")), bare));
    EXPECT_EQ(drawer->width(), NuvraDetailsDrawer::kWidth);
    // isVisibleTo asks whether the label would show if the drawer were shown, so the answer does
    // not depend on the state of the window around it.
    EXPECT_FALSE(drawer->subtitleLabel()->isVisibleTo(drawer));
    // Without actions the bar is not made at all, rather than made and hidden.
    EXPECT_EQ(drawer->actionBar(), nullptr);
    drawer->closeButton()->click();
    EXPECT_EQ(closes, 1);

    // Starts from the bare parameters, so the title and close callback carry over and only the
    // optional parts differ.
    NuvraDetailsDrawerParams full = bare;
    full.subtitle = QStringLiteral("sara@demo.test");
    full.actions = {new QPushButton(QStringLiteral("Revoke")), new QPushButton(QStringLiteral("Resend"))};
    auto* withActions = place(new NuvraDetailsDrawer(new QLabel(QStringLiteral("details")), full));
    withActions->setFixedHeight(360);
    EXPECT_TRUE(withActions->subtitleLabel()->isVisibleTo(withActions));
    // An ASSERT stops the test here if the bar is missing, before a screenshot without it is
    // taken.
    ASSERT_NE(withActions->actionBar(), nullptr);
    shot(withActions, QStringLiteral("details_drawer"));
}

// Copying must work repeatedly and leave the dialog open; only OK closes it.
TEST_P(DetailsControlsTest, TheExportDialogCopiesEachTimeAndStaysOpenUntilOk) {
    QWidget* context = place(new QLabel(QStringLiteral("registry")));
    const QString content = QStringLiteral("{\n  \"facilities\": [1, 2, 3]\n}");
    auto* dialog = new NuvraExportDialog(QStringLiteral("Export"), content, context);
    dialog->open();
    EXPECT_TRUE(dialog->text()->isReadOnly());
    // The text must come through unchanged, line breaks and indentation included.
    EXPECT_EQ(dialog->text()->toPlainText(), content);
    EXPECT_LE(dialog->width(), 600);
    EXPECT_LE(dialog->height(), 500);
    EXPECT_EQ(dialog->copyButton()->params().label, "Copy to Clipboard");
    shot(dialog, QStringLiteral("export_dialog"));
    // Two presses show that the second one writes and notifies again, rather than being ignored
    // because the text was already copied.
    for (int press = 1; press <= 2; ++press) {
        // Clears the message left by an earlier press, so the one found after the click must come
        // from that click.
        host->hideCurrent();
        dialog->copyButton()->click();
        // The number of writes equals the number of presses so far: one after the first, two after
        // the second.
        EXPECT_EQ(clipboard->writes, press);
        EXPECT_EQ(clipboard->text_, content);
        ASSERT_NE(host->current(), nullptr);
        EXPECT_EQ(host->current()->message(), "Copied to clipboard");
        EXPECT_TRUE(dialog->isVisible());
    }
    // OK hides the dialog but does not destroy it, so its visibility can still be checked and the
    // test deletes it itself.
    dialog->okButton()->click();
    EXPECT_FALSE(dialog->isVisible());
    delete dialog;
}

// Checks the dialog's outline by its pixels, then how it reacts to presses inside and outside its
// bounds.
TEST_P(DetailsControlsTest, TheExportDialogIsARoundedPopUpThatAPressOutsideCloses) {
    QWidget* context = place(new QLabel(QStringLiteral("registry")));
    auto* dialog = new NuvraExportDialog(QStringLiteral("Export"), QStringLiteral("[1, 2]"), context);
    // Connected before the dialog opens, so that no finished signal is missed.
    QSignalSpy finished(dialog, &QDialog::finished);
    dialog->open();
    QApplication::processEvents();
    ASSERT_TRUE(dialog->isVisible());
    // Rounded: the corner shows what lies behind, the middle of an edge is the surface.
    const QImage look = dialog->grab().toImage();
    // The grabbed image is measured in device pixels and the dialog in logical ones. At a ratio of
    // 2, the middle of a 400 wide dialog is at pixel 400, not 200.
    const qreal ratio = look.devicePixelRatio();
    // Full transparency in the two opposite corners shows that the rounding is cut out of the
    // window and not painted over with a colour.
    EXPECT_EQ(look.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(look.pixelColor(int(look.width() - 1), int(look.height() - 1)).alpha(), 0);
    // Compares rgb only, leaving the alpha out.
    EXPECT_EQ(look.pixelColor(int(dialog->width() / 2 * ratio), 1).rgb(), controlThemeFor(context).surface.rgb());
    // A press inside keeps it, one outside closes it without a result.
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(dialog->width() / 2, 4));
    QApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    // The point is in the dialog's own coordinates, so negative values lie above and to the left
    // of it. A pop-up grabs the mouse, which is how it gets to see a press outside itself.
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(-20, -20));
    QApplication::processEvents();
    EXPECT_FALSE(dialog->isVisible());
    // An ASSERT, because the next line reads the first recorded signal. Exactly one means that the
    // press did not finish the dialog twice.
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    delete dialog;
}

// Runs each parameterised test once per direction.
INSTANTIATE_TEST_SUITE_P(Directions, DetailsControlsTest, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft),
                         [](const auto& info) {
                             // Gives the runs readable names in place of the default numeric
                             // index; googletest accepts only letters, digits and underscores
                             // here.
                             return std::string(info.param == Qt::RightToLeft ? "RightToLeft" : "LeftToRight");
                         });

}  // namespace
}  // namespace nuvra::design
