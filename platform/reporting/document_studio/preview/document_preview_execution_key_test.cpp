/*
 * Checks how execution keys are normalized, written, compared and hashed, and how parameter values
 * become the fingerprint text such a key can carry. Expected strings are written out in full, so a
 * change in the order, separators or date form of the canonical string fails here. The two parts
 * are tested apart: the key tests pass fingerprints as literals, and the fingerprint tests build
 * no key.
 */
#include "platform/reporting/document_studio/preview/document_preview_execution_key.h"
#include "platform/reporting/document_studio/preview/document_preview_parameter_values.h"

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

const QDateTime kFrom(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
const QDateTime kTo(QDate(2024, 3, 31), QTime(23, 59, 59), Qt::UTC);

// Holds one reference only, so asking for another one exercises the missing case.
DocumentPreviewParameterValues values(const char* ref, Json map) {
    DocumentPreviewParameterValues v;
    v.byQuery.set(QString::fromLatin1(ref), std::move(map));
    return v;
}

TEST(DocumentPreviewExecutionKey, CanonicalStringAndTextForm) {
    const DocumentPreviewExecutionKey key(QStringLiteral(" q1 "), QString(), QString(), kFrom, kTo, 3, QString());
    EXPECT_EQ(key.canonicalKeyString(), QStringLiteral("SAVED_QUERY|q1|||2024-03-01T00:00:00.000Z|2024-03-31T23:59:59.000Z||3"));
    EXPECT_EQ(
        key.toString(),
        QStringLiteral("DocumentPreviewExecutionKey(SAVED_QUERY|q1|||2024-03-01T00:00:00.000Z|2024-03-31T23:59:59.000Z||3)"));

    // Another zone, milliseconds, a reserved code in lower case and a fingerprint.
    const QDateTime baghdad(QDate(2024, 3, 1), QTime(3, 0, 0, 7), Qt::OffsetFromUTC, 3 * 3600);
    // 03:00:00.007 at three hours ahead of UTC is 00:00:00.007Z, the code ab becomes AB, and the
    // fingerprint stands before the generation 12.
    const DocumentPreviewExecutionKey other(QStringLiteral("q2"), QStringLiteral(" ab "), QStringLiteral(" t "), baghdad, kTo, 12,
                                            QStringLiteral(R"({"a":"x"})"));
    EXPECT_EQ(other.canonicalKeyString(),
              QStringLiteral(R"(SAVED_QUERY|q2|AB|t|2024-03-01T00:00:00.007Z|2024-03-31T23:59:59.000Z|{"a":"x"}|12)"));
}

TEST(DocumentPreviewExecutionKey, EqualityAndHashFollowAllComponents) {
    const DocumentPreviewExecutionKey base(QStringLiteral("q1"), QString(), QString(), kFrom, kTo, 3, QString());
    // Reads 03:00 at +3 hours but is the same moment as kFrom, so the keys must be equal although
    // their inputs differ.
    const QDateTime sameInstant = kFrom.toOffsetFromUtc(3 * 3600);
    const DocumentPreviewExecutionKey same(QStringLiteral("q1 "), QString(), QString(), sameInstant, kTo, 3, QString());
    EXPECT_EQ(base, same);
    EXPECT_EQ(qHash(base), qHash(same));
    // Each entry changes one constructor argument of base, so a member dropped from operator==
    // makes one entry fail.
    const DocumentPreviewExecutionKey differing[] = {
        {QStringLiteral("q2"), QString(), QString(), kFrom, kTo, 3, QString()},
        {QStringLiteral("q1"), QStringLiteral("X"), QString(), kFrom, kTo, 3, QString()},
        {QStringLiteral("q1"), QString(), QStringLiteral("x"), kFrom, kTo, 3, QString()},
        {QStringLiteral("q1"), QString(), QString(), kFrom.addMSecs(1), kTo, 3, QString()},
        {QStringLiteral("q1"), QString(), QString(), kFrom, kTo.addSecs(1), 3, QString()},
        {QStringLiteral("q1"), QString(), QString(), kFrom, kTo, 4, QString()},
        {QStringLiteral("q1"), QString(), QString(), kFrom, kTo, 3, QStringLiteral("{}")},
    };
    // Only equality is checked here, because unequal keys may share a hash.
    for (const auto& key : differing) EXPECT_FALSE(base == key) << key.toString().toStdString();
}

TEST(DocumentPreviewParameterValues, FingerprintSortsByCodeUnitsAndWritesCompactJson) {
    EXPECT_EQ(values("q1", Json{{"b", 2}, {"a", "x"}}).fingerprint(QStringLiteral("q1")), QStringLiteral(R"({"a":"x","b":2})"));
    EXPECT_EQ(values("q1", Json{{"a", "x"}, {"b", 2}}).fingerprint(QStringLiteral("q1")), QStringLiteral(R"({"a":"x","b":2})"));
    // Upper case sorts before lower case; lists keep their order.
    EXPECT_EQ(values("q1", Json{{"b", Json::array({2, 1})}, {"B", true}, {"a b", nullptr}}).fingerprint(QStringLiteral("q1")),
              QStringLiteral(R"({"B":true,"a b":null,"b":[2,1]})"));
    // An empty map and an unknown reference both give the empty text, while forQuery gives an
    // empty object rather than null.
    EXPECT_EQ(values("q1", Json::object()).fingerprint(QStringLiteral("q1")), QString());
    EXPECT_EQ(values("q1", Json{{"a", 1}}).fingerprint(QStringLiteral("q2")), QString());
    EXPECT_EQ(values("q1", Json{{"a", 1}}).forQuery(QStringLiteral("q2")), Json::object());
}

}  // namespace
}  // namespace nuvra::reporting
