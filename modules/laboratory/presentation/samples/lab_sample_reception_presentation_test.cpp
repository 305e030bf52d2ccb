/*
 * Pins down the fallback order for a sample's receiver, reception time and location, and the actor
 * text of a single custody row. The helpers build samples and log entries in memory with just the
 * fields a case needs. Tables of named cases cover the receiver and the actor, while the time and
 * location tests change one sample step by step, so the order of their statements matters.
 */
#include "modules/laboratory/presentation/samples/lab_sample_reception_presentation.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

const QString kReceptionUuid = QStringLiteral("6f1c2a10-0000-4000-8000-000000005050");
const QString kZero = QStringLiteral("00000000-0000-0000-0000-000000000000");

// Stands in for the translation. The brackets set a label key apart from a name taken from the
// sample, so an expected "[lbl_user_unavailable]" proves that the label was chosen.
QString keyOnly(const QString& key) { return QStringLiteral("[") + key + QStringLiteral("]"); }

// User id, timestamp and location are empty unless given, so they cannot supply a result by
// accident.
LabCustodyLogDTO entry(const char* action, std::optional<QString> name, QString userId = QString(), QString timestamp = QString(),
                       std::optional<QString> location = std::nullopt) {
    LabCustodyLogDTO log;
    log.action = QString::fromLatin1(action);
    log.actorDisplayName = std::move(name);
    log.actorUserId = std::move(userId);
    log.timestamp = std::move(timestamp);
    log.locationCode = std::move(location);
    return log;
}

LabSampleDTO sampleWith(LabSampleStatus::Value status, std::vector<LabCustodyLogDTO> logs,
                        std::optional<QString> receivedBy = std::nullopt) {
    LabSampleDTO sample;
    sample.status = status;
    sample.custodyLogs = std::move(logs);
    sample.receivedByDisplayName = std::move(receivedBy);
    return sample;
}

QString receiver(const LabSampleDTO& sample) { return LabSampleReceptionPresentation::fromSample(sample, keyOnly).receivedBy; }

TEST(LabSampleReceptionPresentationTest, ReceiverCascade) {
    using S = LabSampleStatus;
    // The letters follow the search order, and each step leaves the earlier sources unreadable. In
    // case b the sample's own name is a UUID, so the reception entry is tried next: "received"
    // matches once upper-cased, and Rana wins although Omar is listed first. In case e the zero
    // id, the dash and the UUID are all passed over, and " tech.7 " comes back trimmed.
    const struct {
        const char* name;
        LabSampleDTO sample;
        QString expected;
    } cases[] = {
        {"a: sample's own name", sampleWith(S::accepted, {entry("RECEIVED", "Rana")}, " Huda "), "Huda"},
        {"b: uuid name skipped for the reception entry",
         sampleWith(S::accepted, {entry("COLLECTED", "Omar"), entry("received", "Rana")}, kReceptionUuid), "Rana"},
        {"c: accepted before collected",
         sampleWith(S::accepted, {entry("COLLECTED", "Omar"), entry("RECEIVED", kReceptionUuid), entry("ACCEPTED", "Sara")}),
         "Sara"},
        {"c: collected when no accepted name",
         sampleWith(S::accepted, {entry("NOTE", "Ali"), entry("COLLECTED", "Omar"), entry("ACCEPTED", " ")}), "Omar"},
        {"d: any action", sampleWith(S::stored, {entry("RETAINED", kReceptionUuid), entry("MOVED", "Lina")}), "Lina"},
        {"e: readable user id",
         sampleWith(S::stored, {entry("RETAINED", std::nullopt, kZero), entry("MOVED", std::nullopt, "-"),
                                entry("X", std::nullopt, kReceptionUuid), entry("Y", std::nullopt, " tech.7 ")}),
         "tech.7"},
        {"none, received", sampleWith(S::accepted, {entry("RECEIVED", kReceptionUuid, kReceptionUuid)}),
         "[lbl_user_unavailable]"},
        {"none, collected", sampleWith(S::collected, {}), "[lbl_not_received_yet]"},
    };
    // All cases share this assertion, so the case name is added to show which one failed.
    for (const auto& c : cases) EXPECT_EQ(receiver(c.sample), c.expected) << c.name;
}

TEST(LabSampleReceptionPresentationTest, ReceivedAtFromSampleElseReceptionEntry) {
    LabSampleDTO sample = sampleWith(LabSampleStatus::collected, {entry("RECEIVED", std::nullopt, {}, "2026-03-02T09:30:00Z")});
    auto facts = LabSampleReceptionPresentation::fromSample(sample, keyOnly);
    ASSERT_TRUE(facts.receivedAt);
    // Both sides are in UTC, so the time zone of the machine does not affect the comparison.
    EXPECT_EQ(facts.receivedAt->toUTC(), QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC));
    // Received by the entry's date although the status still says collected.
    EXPECT_EQ(facts.receivedBy, QStringLiteral("[lbl_user_unavailable]"));

    // The entry dated 2 March is still in the log, so a result of 4 March shows that the sample's
    // own date takes precedence.
    sample.receivedAt = QStringLiteral("2026-03-04T10:00:00Z");
    facts = LabSampleReceptionPresentation::fromSample(sample, keyOnly);
    EXPECT_EQ(facts.receivedAt->toUTC(), QDateTime(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC));

    // A date that does not parse falls back to the log, so the log is emptied as well to leave no
    // source at all.
    sample.receivedAt = QStringLiteral("not a date");
    sample.custodyLogs.clear();
    EXPECT_FALSE(LabSampleReceptionPresentation::fromSample(sample, keyOnly).receivedAt);
}

TEST(LabSampleReceptionPresentationTest, LocationFromReceptionEntryElseStorageCondition) {
    LabSampleDTO sample = sampleWith(LabSampleStatus::received, {entry("RECEIVED", "Rana", {}, {}, "SHELF-2")});
    sample.storageConditionCode = QStringLiteral("COLD_ROOM");
    EXPECT_EQ(LabSampleReceptionPresentation::fromSample(sample, keyOnly).location, QStringLiteral("SHELF-2"));
    // This reception entry has no location, so the storage condition shows through even though an
    // entry was found.
    sample.custodyLogs = {entry("RECEIVED", "Rana")};
    EXPECT_EQ(LabSampleReceptionPresentation::fromSample(sample, keyOnly).location, QStringLiteral("COLD_ROOM"));
    sample.storageConditionCode.reset();
    EXPECT_FALSE(LabSampleReceptionPresentation::fromSample(sample, keyOnly).location);
}

// The user id is used only when the name is absent: with "tech.7" as the id, no name gives tech.7,
// while an empty name gives the label. The row of 36 dashes is no UUID but still matches the id
// pattern.
TEST(LabSampleReceptionPresentationTest, CustodyActorHidesIds) {
    const struct {
        std::optional<QString> name;
        QString userId;
        QString expected;
    } cases[] = {
        {"Rana", kReceptionUuid, "Rana"},
        {std::nullopt, "tech.7", "tech.7"},
        {std::nullopt, kReceptionUuid, "[lbl_user_unavailable]"},
        {"", "tech.7", "[lbl_user_unavailable]"},
        {kZero, {}, "[lbl_user_unavailable]"},
        {"------------------------------------", {}, "[lbl_user_unavailable]"},
    };
    for (const auto& c : cases) {
        LabCustodyLogDTO log = entry("RECEIVED", c.name, c.userId);
        // Printing "(absent)" for a missing name tells that case apart from the one with an empty
        // name.
        EXPECT_EQ(labCustodyActor(log, keyOnly), c.expected) << c.name.value_or("(absent)").toStdString();
    }
}

}  // namespace
}  // namespace nuvra::lab
