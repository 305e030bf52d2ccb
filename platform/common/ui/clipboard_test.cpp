#include "platform/common/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(SystemClipboard, ReadsAndWritesTheApplicationClipboard) {
    SystemClipboard clipboard;
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(clipboard.image().has_value());

    clipboard.setText(QStringLiteral("نص  ومسافات "));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("نص  ومسافات "));
    EXPECT_EQ(clipboard.text(), QStringLiteral("نص  ومسافات "));

    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(image);
    ASSERT_TRUE(clipboard.image().has_value());
    EXPECT_EQ(clipboard.image()->size(), QSize(4, 4));
    EXPECT_FALSE(clipboard.text().has_value());
}

TEST(Clipboard, CurrentIsReplaceableAndFallsBackToTheSystem) {
    auto fake = std::make_shared<FakeClipboard>();
    Clipboard::setCurrent(fake);
    Clipboard::current().setText(QStringLiteral("x"));
    EXPECT_EQ(fake->writes, 1);
    EXPECT_EQ(fake->text_, QStringLiteral("x"));
    Clipboard::setCurrent(nullptr);
    EXPECT_NE(dynamic_cast<SystemClipboard*>(&Clipboard::current()), nullptr);
}

}  // namespace
}  // namespace nuvra
