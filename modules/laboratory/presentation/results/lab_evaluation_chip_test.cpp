/*
 * Checks the evaluation chip from three sides: the name, text, icon and colour of the statuses,
 * the menu with the values it reports, and the layout in English and Arabic. The texts come from
 * the laboratory translations, so each test picks its language before it creates a chip. The last
 * test also saves a screenshot per language and switches back to English at the end.
 */
#include "modules/laboratory/presentation/results/lab_evaluation_chip.h"

#include "modules/laboratory/presentation/shell/frame/lab_shell_test_state.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using S = LabEvaluationStatus;

// The expected names and texts in the first test are matched to this list by index, so a change of
// order here has to be made there too.
const QList<S::Value> kAll{S::expected, S::low, S::high, S::criticalLow, S::criticalHigh, S::pass, S::fail, S::inconclusive};

TEST(LabEvaluationChip, KeysLabelsAndIconsPerStatus) {
    useLabTestLanguage(QStringLiteral("en"));
    const QStringList expectedNames{"lab_eval_chip_expected",     "lab_eval_chip_low",           "lab_eval_chip_high",
                                    "lab_eval_chip_critical_low", "lab_eval_chip_critical_high", "lab_eval_chip_pass",
                                    "lab_eval_chip_fail",         "lab_eval_chip_inconclusive"};
    const QStringList expectedTexts{"Not evaluated",   "Low",    "High", "Critically low",
                                    "Critically high", "Normal", "Fail", "Inconclusive"};
    const design::ControlTheme& theme = design::controlThemeFor(nullptr);
    for (int i = 0; i < kAll.size(); ++i) {
        LabEvaluationChip chip(kAll[i], false);
        EXPECT_EQ(chip.objectName(), expectedNames[i]);
        EXPECT_EQ(chip.text(), expectedTexts[i]);
        // A chip without a callback gets no menu, and with no manual mark either its tooltip has
        // no lines.
        EXPECT_EQ(chip.menu(), nullptr);
        EXPECT_TRUE(chip.toolTip().isEmpty());
        EXPECT_TRUE(design::isKnownIcon(labEvaluationStyle(kAll[i], theme).icon)) << expectedNames[i].toStdString();
    }
    EXPECT_EQ(labEvaluationStyle(S::low, theme).color, theme.warning);
    EXPECT_EQ(labEvaluationStyle(S::fail, theme).color, theme.danger);
    EXPECT_EQ(labEvaluationStyle(S::pass, theme).color, theme.success);
    EXPECT_EQ(labEvaluationStyle(S::inconclusive, theme).color, theme.info);
    EXPECT_EQ(labEvaluationStyle(S::expected, theme).color, theme.muted);
    // These icons are not part of the status styles: painting uses the first two, and the
    // automatic menu entry the third.
    for (const char* icon : {"edit_note", "arrow_drop_down", "autorenew"}) EXPECT_TRUE(design::isKnownIcon(icon)) << icon;

    LabEvaluationChip manual(S::criticalHigh, true);
    EXPECT_EQ(manual.toolTip(), "Outcome chosen by hand");
    // The manual mark adds one icon and one gap, 18 pixels, to the width asked for.
    EXPECT_GT(manual.sizeHint().width(), LabEvaluationChip(S::criticalHigh, false).sizeHint().width());
}

TEST(LabEvaluationChip, MenuOffersAutomaticThenSixOutcomes) {
    useLabTestLanguage(QStringLiteral("en"));
    // Declared before the chip because the callback holds a reference to it.
    std::vector<std::optional<S::Value>> chosen;
    LabEvaluationChip chip(S::high, false, [&](std::optional<S::Value> status) { chosen.push_back(status); });
    ASSERT_NE(chip.menu(), nullptr);
    EXPECT_EQ(chip.menu()->objectName(), "lab_eval_menu");
    EXPECT_EQ(chip.popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(chip.toolTip(), "Change the evaluation");
    QStringList names, values, texts;
    QList<QAction*> choices;
    for (QAction* action : chip.menu()->actions()) {
        // The separator is noted among the names but left out of the other lists. Their indexes
        // are therefore 0 automatic, 1 pass, 2 low, 3 high, 4 critically low, 5 critically high
        // and 6 fail.
        if (action->isSeparator()) {
            names.append(QStringLiteral("-"));
            continue;
        }
        names.append(action->objectName());
        values.append(action->data().toString());
        texts.append(action->text());
        choices.append(action);
    }
    EXPECT_EQ(names,
              (QStringList{"lab_eval_choice_auto", "-", "lab_eval_choice_pass", "lab_eval_choice_low", "lab_eval_choice_high",
                           "lab_eval_choice_critical_low", "lab_eval_choice_critical_high", "lab_eval_choice_fail"}));
    EXPECT_EQ(values, (QStringList{"AUTO", "PASS", "LOW", "HIGH", "CRITICAL_LOW", "CRITICAL_HIGH", "FAIL"}));
    EXPECT_EQ(texts.first(), "Automatic");
    EXPECT_EQ(texts.at(4), "Critically low");
    // Triggering an action runs its callback directly, without opening the popup. The three picks
    // cover a middle entry, the automatic one and the last.
    choices.at(4)->trigger();
    choices.at(0)->trigger();
    choices.at(6)->trigger();
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_EQ(chosen[0], std::optional<S::Value>(S::criticalLow));
    // The automatic entry must arrive as an empty optional, not as a status.
    EXPECT_EQ(chosen[1], std::nullopt);
    EXPECT_EQ(chosen[2], std::optional<S::Value>(S::fail));

    LabEvaluationChip both(S::pass, true, [](auto) {});
    // The manual hint comes first and the change hint second, on separate lines.
    EXPECT_EQ(both.toolTip(), "Outcome chosen by hand\nChange the evaluation");
}

TEST(LabEvaluationChip, ScreenshotsInArabicAndEnglish) {
    testing::ScreenshotLook look;
    for (const char* language : {"en", "ar"}) {
        useLabTestLanguage(QString::fromLatin1(language));
        QWidget sheet;
        sheet.setAutoFillBackground(true);
        auto* column = new QVBoxLayout(&sheet);
        auto* plain = new QHBoxLayout;
        auto* marked = new QHBoxLayout;
        for (const S::Value status : kAll) {
            plain->addWidget(new LabEvaluationChip(status, false, {}, &sheet));
            // The second row gives every chip a callback, and so the arrow, but marks just two as
            // manual. That shows chips with one and with two trailing icons.
            marked->addWidget(new LabEvaluationChip(
                status, status == S::criticalHigh || status == S::pass, [](auto) {}, &sheet));
        }
        column->addLayout(plain);
        column->addLayout(marked);
        sheet.resize(sheet.sizeHint());
        sheet.show();
        // Widths are final once the layout has run, so pending events are handled before the chips
        // are measured.
        QCoreApplication::processEvents();
        for (auto* chip : sheet.findChildren<LabEvaluationChip*>()) {
            // A chip narrower than its size hint would cut its text with an ellipsis.
            EXPECT_GE(chip->width(), chip->sizeHint().width()) << chip->objectName().toStdString();
        }
        EXPECT_FALSE(testing::saveScreenshot(&sheet, QStringLiteral("laboratory"),
                                             QStringLiteral("evaluation_chips_") + QLatin1String(language))
                         .isNull());
        LabEvaluationChip arabicCheck(S::pass, false);
        // Compares with the other language's word: the English chip must not read as the Arabic
        // one and the reverse. The passed status is shown as "Normal", not as "Pass".
        EXPECT_NE(arabicCheck.text(), QLatin1String(language) == QLatin1String("ar") ? "Normal" : "طبيعي");
    }
    // The language outlives this test, so it is put back for those that run after it.
    useLabTestLanguage(QStringLiteral("en"));
}

}  // namespace
}  // namespace nuvra::lab
