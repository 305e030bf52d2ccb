/*
 * Tests HttpHeaders built from received bytes: the conversion to text, changes made before
 * anything was read, and the headers of a real answer fetched through HttpClient from a test
 * backend.
 */
#include "platform/network/http_headers.h"

#include "platform/network/http_client.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using Entries = std::vector<HttpHeaders::Entry>;

TEST(HttpHeadersTest, ReceivedHeadersReadAsTextInOrderWithRepeatedNamesJoined) {
    // The third header repeats the first in another case, so its value "text/plain" replaces
    // "application/json" while the first name and place stay. The bytes c3 bc are one UTF-8
    // letter, which a Latin-1 reading would turn into two.
    const HttpHeaders headers = HttpHeaders::fromReceived(
        {{"Content-Type", "application/json"}, {"X-Place", "Z\xc3\xbcrich"}, {"content-type", "text/plain"}});
    // Asked before entries(), so the answer has to come from the headers still unread.
    EXPECT_FALSE(headers.isEmpty());
    EXPECT_EQ(headers.entries(), (Entries{{"Content-Type", "text/plain"}, {"X-Place", QString::fromUtf8("Z\xc3\xbcrich")}}));
    EXPECT_EQ(headers.value("x-place"), QString::fromUtf8("Z\xc3\xbcrich"));
    EXPECT_FALSE(headers.contains("X-Missing"));
}

TEST(HttpHeadersTest, ReceivedHeadersCanBeChangedAndMerged) {
    const struct {
        const char* name;
        std::function<void(HttpHeaders&)> change;
        Entries expected;
    } cases[] = {
        {"set replaces in place", [](HttpHeaders& h) { h.set("x-a", "3"); }, {{"X-A", "3"}, {"X-B", "2"}}},
        {"set appends", [](HttpHeaders& h) { h.set("X-C", "3"); }, {{"X-A", "1"}, {"X-B", "2"}, {"X-C", "3"}}},
        {"remove", [](HttpHeaders& h) { h.remove("x-a"); }, {{"X-B", "2"}}},
        {"merge into them",
         [](HttpHeaders& h) {
             h.merge(HttpHeaders{{"X-B", "9"}, {"X-D", "4"}});
         },
         {{"X-A", "1"}, {"X-B", "9"}, {"X-D", "4"}}},
        {"merged into others",
         [](HttpHeaders& h) {
             // Here the received headers are the source: X-B keeps its first place and takes "2",
             // then X-A is appended, which gives the reversed order.
             HttpHeaders into{{"X-B", "0"}};
             into.merge(h);
             h = into;
         },
         {{"X-B", "2"}, {"X-A", "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so every change meets headers that have not been read yet.
        HttpHeaders headers = HttpHeaders::fromReceived({{"X-A", "1"}, {"X-B", "2"}});
        c.change(headers);
        EXPECT_EQ(headers.entries(), c.expected);
    }
    HttpHeaders emptied = HttpHeaders::fromReceived({{"X-A", "1"}});
    emptied.remove("X-A");
    // Holds only if remove() also used up the received form, since isEmpty() looks at both.
    EXPECT_TRUE(emptied.isEmpty());
}

TEST(HttpHeadersTest, RawCallerReadsTheHeadersOfTheAnswer) {
    testing::TestBackend backend;
    backend.start();
    backend.on("GET", "/h/")
        .reply(testing::ScriptedResponse::json(200, Json::object()).withHeader("X-Place", QByteArray("Z\xc3\xbcrich")));
    RequestOptions options;
    options.path = QStringLiteral("/h/");
    const HttpResponse response =
        nuvra::testing::runTask(HttpClient::create({backend.baseUrl().toString()})->fetch(std::move(options)));
    // Looked up in lower case to show that names from the network are matched without regard to
    // case as well.
    EXPECT_EQ(response.headers.value("x-place"), QString::fromUtf8("Z\xc3\xbcrich"));
    // With value_or a missing header fails the check instead of reading an empty optional.
    EXPECT_TRUE(response.headers.value("Content-Type").value_or(QString()).contains("json"));
}

}  // namespace
}  // namespace nuvra
