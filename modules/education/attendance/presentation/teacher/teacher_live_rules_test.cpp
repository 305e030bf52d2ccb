/*
 * Checks the live page's rules by value, with no widget, server or running clock. The inputs sit
 * around the points where an answer changes: the last second of a countdown, the last active
 * channel, the cap on the QR square and the width at which the body splits in two.
 */
#include "modules/education/attendance/presentation/teacher/teacher_live_rules.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

// A fixed instant in UTC keeps the expected texts independent of the machine's clock and time
// zone.
const QDateTime kNow(QDate(2026, 12, 19), QTime(10, 0, 0), Qt::UTC);

TEST(TeacherLiveRules, RemainingTimeReadsMinutesAndSeconds) {
    struct Case {
        std::optional<qint64> leftMs;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},         {90 * 60 * 1000, QStringLiteral("90:00")},
        {59 * 1000, QStringLiteral("00:59")}, {61 * 1000 + 400, QStringLiteral("01:01")},
        {999, QStringLiteral("00:00")},       {0, QStringLiteral("00:00")},
        {-5000, QStringLiteral("00:00")},     {125 * 60 * 1000, QStringLiteral("125:00")},
    };
    for (const Case& c : cases) {
        const std::optional<QDateTime> end = c.leftMs ? std::optional(kNow.addMSecs(*c.leftMs)) : std::nullopt;
        // The -1 in a failure message marks the case without an end time.
        EXPECT_EQ(remainingText(end, kNow), c.expected) << (c.leftMs ? *c.leftMs : -1);
    }
}

TEST(TeacherLiveRules, AChannelTapAddsOrRemovesButNeverTheLast) {
    const QSet<QString> both{QStringLiteral("qr"), QStringLiteral("code")};
    EXPECT_EQ(toggledMethods(both, QStringLiteral("qr")), QStringList{QStringLiteral("code")});
    EXPECT_EQ(toggledMethods(both, QStringLiteral("ble")),
              (QStringList{QStringLiteral("ble"), QStringLiteral("code"), QStringLiteral("qr")}));
    EXPECT_EQ(toggledMethods({QStringLiteral("qr")}, QStringLiteral("qr")), std::nullopt);
    EXPECT_EQ(toggledMethods({}, QStringLiteral("nfc")), QStringList{QStringLiteral("nfc")});
}

TEST(TeacherLiveRules, TheQrSquareFollowsTheScreenAndTheMode) {
    // 0.27 x 900 is 243, so the cap of 220 decides; at height 600 the 162 stays under it.
    EXPECT_DOUBLE_EQ(liveQrSide({1200, 900}, false, 16), 220);  // capped
    EXPECT_DOUBLE_EQ(liveQrSide({1200, 600}, false, 16), 162);  // 0.27 x height
    EXPECT_DOUBLE_EQ(liveQrSide({1200, 1000}, true, 16), 540);  // 0.54 x height
    // 300 - 2 x 16 = 268 is less than 0.54 x 1000 = 540, so here the width decides.
    EXPECT_DOUBLE_EQ(liveQrSide({300, 1000}, true, 16), 268);   // the width minus the margins
}

TEST(TeacherLiveRules, TheBodyLayoutFollowsTheStateAndTheWidth) {
    // A frame and a roster are present too, which shows that the error is looked at first.
    EXPECT_EQ(liveBodyLayout(true, true, false, true, 1200), LiveBodyLayout::error);
    EXPECT_EQ(liveBodyLayout(false, false, false, true, 1200), LiveBodyLayout::loading);
    // 899 and 900 lie on either side of kLiveWideWidth, which itself counts as wide.
    EXPECT_EQ(liveBodyLayout(false, true, false, true, 899), LiveBodyLayout::singleColumn);
    EXPECT_EQ(liveBodyLayout(false, true, false, true, 900), LiveBodyLayout::twoHalves);
    // Wide and with a roster, so the projector alone forces the single column; the next check does
    // the same for a missing roster.
    EXPECT_EQ(liveBodyLayout(false, true, true, true, 1200), LiveBodyLayout::singleColumn);
    EXPECT_EQ(liveBodyLayout(false, true, false, false, 1200), LiveBodyLayout::singleColumn);
}

TEST(TeacherLiveRules, TheSectionIdComesFromTheOpenerThenTheRoster) {
    LiveSessionRoster roster;
    roster.sectionId = QStringLiteral("from-roster");
    EXPECT_EQ(resolvedSectionId(QStringLiteral("given"), roster), QStringLiteral("given"));
    EXPECT_EQ(resolvedSectionId({}, roster), QStringLiteral("from-roster"));
    EXPECT_EQ(resolvedSectionId({}, std::nullopt), QString());
}

}  // namespace
}  // namespace nuvra::attendance
