/*
 * Checks the pill faces and the combined row against fixed tables. The first two tests cover key,
 * tone, icon and border for known, unknown, padded and differently cased words. The last one
 * covers visibility alone, since a row holds three flags and no faces. Whole faces are compared
 * where possible, so a change to a field's default shows up here too.
 */
#include "modules/laboratory/presentation/samples/lab_sample_badge_rules.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using Tone = LabSampleBadgeTone;
using Row = LabSampleBadgeRow;

// An expected nullopt matches only a missing face, so the two processing rows prove that no pill
// comes back at all, with or without padding. The last rows show that words without a tone of
// their own stay muted but keep a key made from their text.
TEST(LabSampleBadgeRulesTest, StatusPillToneAndKey) {
    const struct {
        const char* status;
        std::optional<LabSampleBadgeFace> face;
    } cases[] = {
        {" processing ", std::nullopt},
        {"PROCESSING", std::nullopt},
        {"accepted", LabSampleBadgeFace{"status_accepted", Tone::success}},
        {"RECEIVED", LabSampleBadgeFace{"status_received", Tone::info}},
        {"STORED", LabSampleBadgeFace{"status_stored", Tone::info}},
        {"Collected", LabSampleBadgeFace{"status_collected", Tone::laboratory}},
        {"REJECTED", LabSampleBadgeFace{"status_rejected", Tone::danger}},
        {"CONSUMED", LabSampleBadgeFace{"status_consumed", Tone::muted}},
        {"DISPOSED", LabSampleBadgeFace{"status_disposed", Tone::muted}},
        {"WAITING_SAMPLE", LabSampleBadgeFace{"status_waiting_sample", Tone::muted}},
        {"UNKNOWN", LabSampleBadgeFace{"status_unknown", Tone::muted}},
        {"", LabSampleBadgeFace{"status_", Tone::muted}},
    };
    for (const auto& c : cases) EXPECT_EQ(labSampleStatusFace(QString::fromLatin1(c.status)), c.face) << c.status;
}

TEST(LabSampleBadgeRulesTest, TestingStateAndDispositionPills) {
    // The leading blank and lower case must vanish before both the table lookup and the building
    // of the key.
    EXPECT_EQ(labSampleTestingStateFace(QStringLiteral(" in_progress")),
              (LabSampleBadgeFace{"testing_state_in_progress", Tone::info, "science", true}));
    EXPECT_EQ(labSampleTestingStateFace(QStringLiteral("COMPLETED")).tone, Tone::success);
    EXPECT_EQ(labSampleTestingStateFace(QStringLiteral("NOT_STARTED")).tone, Tone::warning);
    EXPECT_EQ(labSampleTestingStateFace(QStringLiteral("BLOCKED")).tone, Tone::danger);
    // An absent state, a padded "no_tests" and an unknown word take different ways to the same
    // fallback face.
    for (const std::optional<QString>& state :
         {std::optional<QString>(), std::optional<QString>(" no_tests "), std::optional<QString>("PAUSED")}) {
        EXPECT_EQ(labSampleTestingStateFace(state),
                  (LabSampleBadgeFace{"testing_state_no_tests", Tone::muted, "remove_circle_outline", true}));
    }
    EXPECT_EQ(labSampleDispositionFace(QStringLiteral("retained")), (LabSampleBadgeFace{"status_stored", Tone::info, "archive"}));
    EXPECT_EQ(labSampleDispositionFace(QStringLiteral("CONSUMED"))->tone, Tone::warning);
    EXPECT_EQ(labSampleDispositionFace(QStringLiteral(" DISPOSED"))->labelKey, QStringLiteral("status_disposed"));
    // Blank, either spelling of NONE and an unknown type give no face, so no label key is made up
    // for them.
    for (const char* none : {"", "NONE", "none", "LOST"})
        EXPECT_FALSE(labSampleDispositionFace(QString::fromLatin1(none))) << none;
}

// The flags stand for status, testing state and disposition, in that order. For STORED, COMPLETED
// and RETAINED the status pill gives way to the disposition, hence false, true, true; with NONE
// the status returns, hence true, true, false.
TEST(LabSampleBadgeRulesTest, CombinedRowDecidesWhichPillsShow) {
    const std::optional<QString> absent;
    const struct {
        const char* status;
        std::optional<QString> testing;
        const char* disposition;
        Row row;
    } cases[] = {
        {"PROCESSING", QStringLiteral("IN_PROGRESS"), "NONE", {false, true, false}},
        {"STORED", QStringLiteral("COMPLETED"), "RETAINED", {false, true, true}},
        {"STORED", QStringLiteral("COMPLETED"), "NONE", {true, true, false}},
        {"stored", absent, "none", {true, false, false}},
        {"REJECTED", absent, "DISPOSED", {true, false, true}},
        {"CONSUMED", absent, "CONSUMED", {false, false, true}},
        {"COLLECTED", QStringLiteral("IN_PROGRESS"), "", {true, false, false}},
        {"RECEIVED", QStringLiteral("BLOCKED"), "", {true, false, false}},
        {"ACCEPTED", QStringLiteral("no_tests"), "", {true, true, false}},
        {"ACCEPTED", QStringLiteral(" NO_TESTS"), "", {true, true, false}},
        {"ACCEPTED", QStringLiteral("NO_TESTS"), "", {true, false, false}},
        {"ACCEPTED", absent, "", {true, false, false}},
        {"", QStringLiteral("IN_PROGRESS"), "", {true, true, false}},
    };
    // The "(absent)" text serves the failure message only; the call itself gets the empty
    // optional.
    for (const auto& c : cases) {
        EXPECT_EQ(labSampleBadgeRow(QString::fromLatin1(c.status), c.testing, QString::fromLatin1(c.disposition)), c.row)
            << c.status << " / " << c.testing.value_or("(absent)").toStdString() << " / " << c.disposition;
    }
}

}  // namespace
}  // namespace nuvra::lab
