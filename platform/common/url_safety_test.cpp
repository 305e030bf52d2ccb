/*
 * Runs tables of accepted and rejected strings through the URL and host predicates. Each string is
 * streamed into its assertion, so a failure names the entry that broke rather than just the loop.
 */
#include "platform/common/url_safety.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace nuvra;

TEST(UrlSafetyTest, OnlyHttpUrlsGoToTheBrowser) {
    for (const char* ok : {"https://example.test/a?b=c", "http://127.0.0.1:8765/", "HTTPS://EXAMPLE.TEST"}) {
        EXPECT_TRUE(isHttpUrl(QString::fromLatin1(ok))) << ok;
    }
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,<b>x</b>", "ftp://x.test/",
                            "/relative/path", "https://", "mailto:a@b.test", "", "smb://host/share", "http:/example.test"}) {
        EXPECT_FALSE(isHttpUrl(QString::fromLatin1(bad))) << bad;
    }
}

TEST(UrlSafetyTest, ImageSources) {
    // QUrl lower-cases the scheme but not the path, so IMAGE/SVG+XML must match without regard to
    // case in both overloads.
    for (const char* ok :
         {"https://cdn.example.test/logo.png", "data:image/png;base64,iVBORw0KGgo=", "DATA:IMAGE/SVG+XML;utf8,<svg/>"}) {
        EXPECT_TRUE(isAllowedImageUrl(QString::fromLatin1(ok))) << ok;
        EXPECT_TRUE(isAllowedImageUrl(QUrl(QString::fromLatin1(ok)))) << ok;
    }
    for (const char* bad : {"data:text/html;base64,PGI+", "file:///tmp/a.png", "javascript:x", "qrc:/a.png", ""}) {
        EXPECT_FALSE(isAllowedImageUrl(QString::fromLatin1(bad))) << bad;
        EXPECT_FALSE(isAllowedImageUrl(QUrl(QString::fromLatin1(bad)))) << bad;
    }
}

TEST(UrlSafetyTest, LoopbackHosts) {
    for (const char* host : {"localhost", "127.0.0.1", "127.1.2.3", "::1", "[::1]", "LOCALHOST", " localhost ", "[127.0.0.1]",
                             "0:0:0:0:0:0:0:1", "[0:0:0:0:0:0:0:1]", "127.255.255.254"}) {
        EXPECT_TRUE(isLoopbackHost(QString::fromLatin1(host))) << host;
    }
    for (const char* host : {"example.test", "10.0.0.1", "localhost.example.test", "0.0.0.0", "", "[]", "127.0.0.1.example.test",
                             "128.0.0.1", "::2", "[localhost", "::ffff:10.0.0.1"}) {
        EXPECT_FALSE(isLoopbackHost(QString::fromLatin1(host))) << host;
    }
}
