/*
 * Runs SystemClipboard against the application's real clipboard, and checks that the process-wide
 * instance can be swapped and restored. The tests share that clipboard, so each sets the content
 * it needs first.
 */
#include "platform/common/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(SystemClipboard, ReadsAndWritesTheApplicationClipboard) {
    SystemClipboard clipboard;
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(clipboard.image().has_value());

    // The double space and the trailing space must survive, so trimming or collapsing would fail
    // the comparison.
    clipboard.setText(QStringLiteral("نص  ومسافات "));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("نص  ومسافات "));
    EXPECT_EQ(clipboard.text(), QStringLiteral("نص  ومسافات "));

    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(image);
    ASSERT_TRUE(clipboard.image().has_value());
    EXPECT_EQ(clipboard.image()->size(), QSize(4, 4));
    // Setting the image replaced the earlier text, so the text now reads as none rather than as an
    // empty string.
    EXPECT_FALSE(clipboard.text().has_value());
}

TEST(SystemClipboard, SecretTextCarriesThePasswordManagerHintAndPlainTextDoesNot) {
    SystemClipboard clipboard;
    // The order matters: the plain row runs second and shows that the hint left by the secret row
    // is gone after an ordinary setText().
    const struct {
        bool secret;
        QByteArray hint;
    } rows[] = {{true, QByteArrayLiteral("secret")}, {false, QByteArray()}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.secret);
        const QString text = QStringLiteral("N1\tName\tAB7KD-Q2M4X");
        if (row.secret) {
            clipboard.setSecretText(text);
        } else {
            clipboard.setText(text);
        }
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->text(), text);
        // data() gives an empty array for a format that is not there, which matches the plain
        // row's empty hint.
        EXPECT_EQ(data->data(QString::fromLatin1(kPasswordManagerHintFormat)), row.hint);
        EXPECT_EQ(clipboard.text(), text);
    }
}

TEST(Clipboard, CurrentIsReplaceableAndFallsBackToTheSystem) {
    auto fake = std::make_shared<FakeClipboard>();
    Clipboard::setCurrent(fake);
    Clipboard::current().setText(QStringLiteral("x"));
    EXPECT_EQ(fake->writes, 1);
    EXPECT_EQ(fake->text_, QStringLiteral("x"));
    // This also keeps the fake from leaking into tests that run later in the same process.
    Clipboard::setCurrent(nullptr);
    EXPECT_NE(dynamic_cast<SystemClipboard*>(&Clipboard::current()), nullptr);
}

}  // namespace
}  // namespace nuvra
