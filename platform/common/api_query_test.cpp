/*
 * Checks the encoded text itself, then that it stays intact when handed to QUrl directly or by way
 * of QUrlQuery.
 */
#include "platform/common/api_query.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace nuvra;

TEST(ApiQueryTest, EncodesEveryValueFully) {
    struct Case {
        QString value;
        QString encoded;
    };
    // An "&" or "=" inside a value must be escaped, or "a&b=c" would read as two items. The empty
    // value still produces "q=", because add() keeps empty values.
    const Case cases[] = {
        {"a+b", "a%2Bb"},
        {"a&b=c", "a%26b%3Dc"},
        {"two words", "two%20words"},
        {"50%", "50%25"},
        {QString::fromUtf8("بحث"), "%D8%A8%D8%AD%D8%AB"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApiQuery().add("q", c.value).toString(), "q=" + c.encoded) << c.value.toStdString();
    }
}

TEST(ApiQueryTest, KeepsOrderNamesAndTypes) {
    ApiQuery query;
    // The mixed argument types make each add() overload prove itself. The empty "search" leaves no
    // trace in the expected text, and "status" appears once per list element, in list order.
    query.add("page", 2)
        .add("page_size", qint64(50))
        .add("active", true)
        .add("name with space", "x")
        .addIfNotEmpty("search", "")
        .addAll("status", {"open", "closed"});
    EXPECT_EQ(query.toString(), "page=2&page_size=50&active=true&name%20with%20space=x&status=open&status=closed");
    EXPECT_TRUE(ApiQuery().isEmpty());
    EXPECT_EQ(ApiQuery().toString(), "");
}

TEST(ApiQueryTest, UrlKeepsTheEncoding) {
    QUrl url(QStringLiteral("https://api.example.test/api/v1/items/"));
    ApiQuery().add("search", "c++ & c#").add("tenant_id", QString::fromUtf8("مستأجر")).applyTo(url);
    EXPECT_EQ(url.toEncoded(),
              "https://api.example.test/api/v1/items/?search=c%2B%2B%20%26%20c%23&tenant_id="
              "%D9%85%D8%B3%D8%AA%D8%A3%D8%AC%D8%B1");
    // Read back, the values are the original texts.
    const QUrlQuery read(url);
    // FullyDecoded is needed because the default form may leave some escapes, such as that of "#",
    // in place.
    EXPECT_EQ(read.queryItemValue("search", QUrl::FullyDecoded), "c++ & c#");

    QUrl viaQuery(QStringLiteral("https://api.example.test/x"));
    // The detour through QUrlQuery must not turn "%2B" back into a bare "+".
    viaQuery.setQuery(ApiQuery().add("a", "1+1").toUrlQuery());
    EXPECT_EQ(viaQuery.toEncoded(), "https://api.example.test/x?a=1%2B1");

    // Applying an empty query clears the one set above, including its "?".
    ApiQuery().applyTo(url);
    EXPECT_FALSE(url.hasQuery());
}
