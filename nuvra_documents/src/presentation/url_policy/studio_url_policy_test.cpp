/*
 * Checks the three policy functions with tables of URLs against one fixed canvas page. The first
 * table pairs a target with how the navigation came about; the second asks of one URL both whether
 * it may be requested and whether a page there may post messages.
 */
#include "nuvra_documents/src/presentation/url_policy/studio_url_policy.h"

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

// Carries a port and a query, so rows can change one part at a time and show which parts count.
const QUrl kCanvas(QStringLiteral("http://127.0.0.1:5000/document-studio/index.html?locale=ar&bridgeSession=sess_1"));

TEST(StudioUrlPolicyTest, Navigation) {
    struct Row {
        const char* target;
        bool linkClicked;
        bool mainFrame;
        StudioNavigation expected;
    };
    // The first two rows differ in locale alone and are both allowed. The third is the canvas page
    // again but outside the main frame, so it is refused. The example.org rows show that the click
    // decides: https with a click opens externally, without one it is refused. The uppercase HTTP
    // row covers the case-insensitive scheme.
    const std::vector<Row> rows = {
        {"http://127.0.0.1:5000/document-studio/index.html?locale=ar&bridgeSession=sess_1", false, true, StudioNavigation::allow},
        {"http://127.0.0.1:5000/document-studio/index.html?locale=en&bridgeSession=sess_1", false, true, StudioNavigation::allow},
        {"http://127.0.0.1:5000/document-studio/index.html", false, false, StudioNavigation::refuse},
        {"http://127.0.0.1:5000/document-studio/other.html", false, true, StudioNavigation::refuse},
        {"http://127.0.0.1:5001/document-studio/index.html", false, true, StudioNavigation::refuse},
        {"https://example.org/help", true, true, StudioNavigation::openExternally},
        {"HTTP://example.org/help", true, true, StudioNavigation::openExternally},
        {"https://example.org/help", false, true, StudioNavigation::refuse},
        {"http://127.0.0.1:5000/document-studio/other.html", true, true, StudioNavigation::refuse},
        {"file:///etc/passwd", true, true, StudioNavigation::refuse},
        {"javascript:alert(1)", true, true, StudioNavigation::refuse},
        {"mailto:someone@example.org", true, true, StudioNavigation::refuse},
        {"data:text/html,<p>x</p>", false, true, StudioNavigation::refuse},
        {"about:blank", false, true, StudioNavigation::refuse},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        EXPECT_EQ(studioNavigationFor(QUrl(QString::fromLatin1(row.target)), kCanvas, row.linkClicked, row.mainFrame),
                  row.expected);
    }
}

TEST(StudioUrlPolicyTest, RequestsAndMessages) {
    struct Row {
        const char* url;
        bool request;
        bool talk;
    };
    const std::vector<Row> rows = {
        {"http://127.0.0.1:5000/document-studio/app.js", true, false},
        {"http://127.0.0.1:5000/document-studio/index.html?x=1", true, true},
        {"http://127.0.0.1:5000/api/anything", true, false},
        {"data:image/png;base64,AAAA", true, false},
        {"blob:http://127.0.0.1:5000/5c1d", true, false},
        {"http://127.0.0.1:5001/document-studio/index.html", false, false},
        {"http://localhost:5000/document-studio/index.html", false, false},
        {"https://fonts.example.org/font.woff2", false, false},
        {"file:///etc/passwd", false, false},
        {"ws://127.0.0.1:5000/", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        const QUrl url(QString::fromLatin1(row.url));
        EXPECT_EQ(studioRequestAllowed(url, kCanvas), row.request);
        EXPECT_EQ(studioPageMayTalk(url, kCanvas), row.talk);
    }
}

}  // namespace
}  // namespace nuvra::documents
