/*
 * Covers the encoding of single ids, the refused ids, and the trip of an encoded segment through
 * QUrl.
 */
#include "platform/common/api_path.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace nuvra;

TEST(ApiPathTest, EncodesOneSegment) {
    struct Case {
        QString id;
        QString encoded;
    };
    // "../etc" is accepted because its slash becomes "%2F", leaving no separate ".." step, and
    // three dots are an ordinary name. The Arabic id has five letters of two UTF-8 bytes each,
    // hence ten escapes.
    const Case cases[] = {
        {"abc-123_x.y~z", "abc-123_x.y~z"},
        {"a/b", "a%2Fb"},
        {"a b", "a%20b"},
        {"a?b#c", "a%3Fb%23c"},
        {"100%", "100%25"},
        {"a+b", "a%2Bb"},
        {"../etc", "..%2Fetc"},
        {"...", "..."},
        {QString::fromUtf8("مختبر"), "%D9%85%D8%AE%D8%AA%D8%A8%D8%B1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApiPath::segment(c.id), c.encoded) << c.id.toStdString();
    }
}

TEST(ApiPathTest, RefusesIdsThatNameAnotherResource) {
    for (const QString& id : {QString(), QStringLiteral("."), QStringLiteral("..")}) {
        EXPECT_THROW(ApiPath::segment(id), InvalidPathSegment) << id.toStdString();
        // Callers that catch only the standard base class must still see the refusal.
        EXPECT_THROW(ApiPath::segment(id), std::invalid_argument);
    }
}

TEST(ApiPathTest, EncodedSegmentSurvivesAUrl) {
    QUrl url(QStringLiteral("https://api.example.test"));
    // StrictMode takes the path as already encoded; otherwise "%2F" could be encoded again as
    // "%252F".
    url.setPath(QStringLiteral("/api/v1/labs/") + ApiPath::segment(QStringLiteral("x/../y z")) + u'/', QUrl::StrictMode);
    EXPECT_EQ(url.toEncoded(), "https://api.example.test/api/v1/labs/x%2F..%2Fy%20z/");
}
