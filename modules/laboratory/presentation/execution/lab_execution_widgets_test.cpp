#include "modules/laboratory/presentation/execution/lab_elapsed_ticker.h"
#include "modules/laboratory/presentation/execution/lab_sample_id_chips.h"
#include "modules/laboratory/presentation/execution/lab_test_elapsed_label.h"
#include "platform/common/ui/clipboard.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/run_task.h"

#include <QAbstractButton>
#include <QApplication>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using namespace std::chrono_literals;

// The cast is unchecked, so it relies on the chips being QAbstractButton objects.
QString textOf(QWidget* chip) { return static_cast<QAbstractButton*>(chip)->text(); }

// Up to the limit the ids get a chip of their own, and the rest share one "+n" chip: 7 ids with
// limit 6 give 6 + 1 chips, 3 with limit 2 give 2 + 1, and 2 with limit 3 give just 2.
TEST(LabSampleIdChips, SevenIdsWithSixShownGiveAPlusOneChipNamingTheSeventh) {
    QStringList ids;
    for (int i = 1; i <= 7; ++i) ids << QStringLiteral("S-%1").arg(i);
    // The hidden id carries markup to prove that the tooltip escapes ids, since Qt would otherwise
    // render them as rich text.
    ids[6] = QStringLiteral("<b>S-7</b>");
    LabSampleIdChips chips(ids, 6);
    const QList<QWidget*> shown = chips.chips();
    ASSERT_EQ(shown.size(), 7);
    EXPECT_EQ(textOf(shown[0]), QStringLiteral("S-1"));
    EXPECT_EQ(textOf(shown[5]), QStringLiteral("S-6"));
    EXPECT_EQ(textOf(shown[6]), QStringLiteral("+1"));
    EXPECT_TRUE(shown[6]->toolTip().contains(QStringLiteral("&lt;b&gt;S-7&lt;/b&gt;")));
    EXPECT_FALSE(shown[6]->toolTip().contains(QStringLiteral("<b>")));

    LabSampleIdChips three({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 2);
    ASSERT_EQ(three.chips().size(), 3);
    EXPECT_EQ(textOf(three.chips()[2]), QStringLiteral("+1"));
    EXPECT_TRUE(three.chips()[2]->toolTip().contains(QStringLiteral("C")));
    EXPECT_EQ(LabSampleIdChips({QStringLiteral("A"), QStringLiteral("B")}, 3).chips().size(), 2);
    EXPECT_TRUE(LabSampleIdChips({}, 3).chips().isEmpty());
    // Two ids need one line break, because breaks go between ids and not after the last.
    EXPECT_EQ(labHiddenIdsTooltip({QStringLiteral("X"), QStringLiteral("Y")}).count(QStringLiteral("<br/>")), 1);
}

TEST(LabSampleIdChips, ATapCopiesTheIdAndToastsForOneSecond) {
    auto clipboard = std::make_shared<FakeClipboard>();
    Clipboard::setCurrent(clipboard);
    ManualClock clock;
    QWidget host;
    host.resize(600, 300);
    design::NuvraToastHost toasts(&host, &clock);
    auto* chips = new LabSampleIdChips({QStringLiteral("S-1"), QStringLiteral("S-2")}, 6, &host);
    host.show();
    static_cast<QAbstractButton*>(chips->chips()[1])->click();
    EXPECT_EQ(clipboard->text(), QStringLiteral("S-2"));
    EXPECT_EQ(clipboard->writes, 1);
    // Looks the toast up anew at each call, because the one found earlier may have been hidden or
    // deleted since.
    const auto visibleToast = [&host]() -> design::NuvraToast* {
        for (auto* toast : host.findChildren<design::NuvraToast*>())
            if (toast->isVisible()) return toast;
        return nullptr;
    };
    ASSERT_NE(visibleToast(), nullptr);
    EXPECT_TRUE(visibleToast()->message().endsWith(QStringLiteral(": S-2")));
    // Steps to 900 ms, just short of the second, where the toast must still show, and then to 900
    // + 1100 = 2000 ms, where it must be gone. Events are processed after each step so that
    // pending work gets done before the check.
    clock.advance(900ms);
    QCoreApplication::processEvents();
    EXPECT_NE(visibleToast(), nullptr);
    clock.advance(1100ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(visibleToast(), nullptr);
    Clipboard::setCurrent(nullptr);
}

// Gives the label tests a loaded language and one hand-driven clock. TearDown runs before the
// fixture's members are destroyed, so the ticker lets go of the clock while it still exists.
class LabElapsedLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The label's texts come from the catalogs, which no earlier test may have loaded.
        nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
        LabElapsedTicker::setClock(&clock);
    }
    void TearDown() override {
        LabElapsedTicker::setClock(nullptr);
        PlatformLocalizationEngine::resetForTesting();
    }

    // Builds times relative to the clock: started 600 minutes ago and took 90 means a start at
    // 02:00 and completion at 03:30, with the clock at 12:00. Without a start, a given duration is
    // ignored.
    LaboratoryTestDTO test(LabTestStatus::Value status, std::optional<qint64> startedMinutesAgo,
                           std::optional<qint64> tookMinutes = std::nullopt) {
        LaboratoryTestDTO t;
        t.id = QStringLiteral("t1");
        t.status = status;
        if (startedMinutesAgo) t.startedAt = clock.now().addSecs(-*startedMinutesAgo * 60);
        if (tookMinutes && t.startedAt) t.completedAt = t.startedAt->addSecs(*tookMinutes * 60);
        return t;
    }

    ManualClock clock{QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC)};
};

// A text needs a start for a running test, and a completion for a finished one; cancelled tests
// show nothing even with both times.
TEST_F(LabElapsedLabelTest, WhatTheLabelSays) {
    const QDateTime now = clock.now();
    struct Case {
        const char* name;
        LaboratoryTestDTO test;
        std::optional<QString> key;
        bool running;
    };
    const Case cases[] = {
        {"in progress", test(LabTestStatus::inProgress, 125), QStringLiteral("lbl_in_progress_since"), true},
        {"completed", test(LabTestStatus::completed, 600, 90), QStringLiteral("lbl_took_duration"), false},
        {"completed without completion", test(LabTestStatus::completed, 600), std::nullopt, false},
        {"cancelled", test(LabTestStatus::cancelled, 60, 30), std::nullopt, false},
        {"not started", test(LabTestStatus::inProgress, std::nullopt), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shown = labElapsedLabelText(c.test, now);
        EXPECT_EQ(shown ? std::optional<QString>(shown->text.key) : std::nullopt, c.key);
        if (shown) {
            EXPECT_EQ(shown->running, c.running);
        }
    }
    // A running test counts from its start to now, 125 minutes. A completed one counts from start
    // to completion, 90 minutes, not the 600 since it started.
    EXPECT_EQ(labElapsedLabelText(cases[0].test, now)->text.args.front().second, labFormatDuration(125min));
    EXPECT_EQ(labElapsedLabelText(cases[1].test, now)->text.args.front().second, labFormatDuration(90min));
}

// Two running labels hold the ticker twice but leave one pending call on the clock. Destroying the
// first label drops one hold, and completing the second's test drops the other, after which
// nothing is scheduled.
TEST_F(LabElapsedLabelTest, OneSharedBeatRedrawsEveryThirtySecondsAndStopsWhenTheTestCompletes) {
    auto first = std::make_unique<LabTestElapsedLabel>(test(LabTestStatus::inProgress, 0));
    LabTestElapsedLabel second(test(LabTestStatus::inProgress, 5));
    EXPECT_TRUE(first->isTicking());
    EXPECT_EQ(LabElapsedTicker::instance().holders(), 2);
    EXPECT_EQ(clock.pendingCalls(), 1);
    const QString before = first->text();
    clock.advance(30s);
    EXPECT_EQ(first->text(), before);  // still under a minute
    clock.advance(30s);
    EXPECT_NE(first->text(), before);
    EXPECT_EQ(first->text(),
              labTranslate({QStringLiteral("lbl_in_progress_since"), {{QStringLiteral("duration"), labFormatDuration(60s)}}}));
    first.reset();
    EXPECT_EQ(LabElapsedTicker::instance().holders(), 1);
    // Started 10 minutes ago and took 7, so the text must say 7 minutes.
    LaboratoryTestDTO done = test(LabTestStatus::completed, 10, 7);
    second.setTest(done);
    EXPECT_FALSE(second.isTicking());
    EXPECT_FALSE(LabElapsedTicker::instance().isRunning());
    EXPECT_EQ(clock.pendingCalls(), 0);
    EXPECT_EQ(second.text(),
              labTranslate({QStringLiteral("lbl_took_duration"), {{QStringLiteral("duration"), labFormatDuration(7min)}}}));
}

}  // namespace
}  // namespace nuvra::lab
