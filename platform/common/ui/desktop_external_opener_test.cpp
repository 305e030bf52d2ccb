/*
 * Checks which URLs and files the opener passes on, with Qt's URL handlers diverting them into a
 * local object so that no browser starts.
 */
#include "platform/common/ui/desktop_external_opener.h"

#include <QDesktopServices>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nuvra;

namespace {

// Receives what QDesktopServices would hand to the system.
class UrlSink : public QObject {
    Q_OBJECT
public:
    // URLs in the order they arrived, so the test can compare the exact sequence.
    QList<QUrl> urls;
public slots:
    // Has to be a slot, since setUrlHandler() finds it by its name.
    void handle(const QUrl& url) { urls.append(url); }
};

}  // namespace

TEST(DesktopExternalOpenerTest, OnlyHttpUrlsReachTheDesktop) {
    UrlSink sink;
    for (const char* scheme : {"http", "https", "javascript", "ftp", "smb"}) {
        // Schemes that must be refused get a handler too, so one that slipped through would appear
        // in the sink.
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &sink, "handle");
    }
    DesktopExternalOpener opener;
    EXPECT_TRUE(opener.openUrl(QUrl("https://example.test/help")));
    EXPECT_TRUE(opener.openUrl(QUrl("http://127.0.0.1:8765/")));
    EXPECT_FALSE(opener.openUrl(QUrl("javascript:alert(1)")));
    EXPECT_FALSE(opener.openUrl(QUrl("ftp://example.test/file")));
    EXPECT_FALSE(opener.openUrl(QUrl("smb://host/share")));
    EXPECT_FALSE(opener.openUrl(QUrl("file:///etc/passwd")));
    EXPECT_EQ(sink.urls, (QList<QUrl>{QUrl("https://example.test/help"), QUrl("http://127.0.0.1:8765/")}));
    // The handlers point at the local sink, so they are removed before it goes out of scope.
    for (const char* scheme : {"http", "https", "javascript", "ftp", "smb"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
}

TEST(DesktopExternalOpenerTest, MissingFilesAreNotOpened) {
    DesktopExternalOpener opener;
    QTemporaryDir dir;
    EXPECT_FALSE(opener.openFile(dir.path() + "/missing.pdf"));
    // The folder exists but is not a file, so it is refused like a missing path.
    EXPECT_FALSE(opener.openFile(dir.path()));
    EXPECT_FALSE(opener.openFile(QString()));
}

#include "desktop_external_opener_test.moc"
