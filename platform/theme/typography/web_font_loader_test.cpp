#include "platform/theme/typography/web_font_loader.h"

#include "platform/theme/typography/bundled_fonts.h"
#include "platform/theme/typography/font_availability.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace nuvra::theme {
namespace {

QString bundledFontsFolder() { return qEnvironmentVariable("NUVRA_SOURCE_DIR") + QStringLiteral("/assets/fonts"); }

TEST(BundledFonts, RegistersTheShippedFamilies) {
    const QStringList families = registerBundledFonts(bundledFontsFolder());
    // A second call finds nothing new to register.
    EXPECT_TRUE(registerBundledFonts(bundledFontsFolder()).isEmpty());
    for (const char* family : {"Noto Sans Arabic", "Noto Naskh Arabic", "Roboto"}) {
        EXPECT_TRUE(families.contains(QString::fromLatin1(family))) << family << " in " << families.join(u',').toStdString();
        EXPECT_TRUE(FontAvailability::isAvailable(QString::fromLatin1(family))) << family;
    }
}

TEST(WebFontLoader, LoadsFromTheCacheFolderOrFails) {
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    // A cached family: here a bundled font file placed under a folder of its
    // own name. One folder holds a file of another family and must fail.
    ASSERT_TRUE(QDir(cache.path()).mkpath(QStringLiteral("Roboto")));
    ASSERT_TRUE(QFile::copy(bundledFontsFolder() + QStringLiteral("/Roboto-Regular.ttf"),
                            cache.path() + QStringLiteral("/Roboto/Roboto-Regular.ttf")));
    ASSERT_TRUE(QDir(cache.path()).mkpath(QStringLiteral("Cairo")));
    ASSERT_TRUE(QFile::copy(bundledFontsFolder() + QStringLiteral("/Roboto-Medium.ttf"),
                            cache.path() + QStringLiteral("/Cairo/Cairo-Regular.ttf")));

    WebFontLoader loader(cache.path());
    TextStyle style;
    style.fontSize = 13;
    const auto bound = loader.bind(style, QStringLiteral("Roboto"));
    ASSERT_TRUE(bound.has_value());
    EXPECT_TRUE(bound->boundToLoadedFont);
    EXPECT_EQ(bound->fontFamily, QStringLiteral("Roboto"));
    EXPECT_EQ(bound->fontSize, 13);

    EXPECT_FALSE(loader.bind(style, QStringLiteral("Cairo")).has_value());
    EXPECT_FALSE(loader.bind(style, QStringLiteral("Tajawal")).has_value());
    EXPECT_FALSE(FontAvailability::isAvailable(QStringLiteral("Tajawal")));
    // Names that would leave the cache folder are refused outright.
    EXPECT_FALSE(loader.bind(style, QStringLiteral("../Roboto")).has_value());
    EXPECT_FALSE(WebFontLoader::isSafeFamilyName(QStringLiteral("a/b")));
    EXPECT_TRUE(WebFontLoader::isSafeFamilyName(QStringLiteral("Noto Sans Arabic")));
}

TEST(FontForStyle, SetsOnlyAvailableFamilies) {
    registerBundledFonts(bundledFontsFolder());
    QFont base(QStringLiteral("DejaVu Sans"));
    TextStyle style;
    style.fontFamily = QStringLiteral("Roboto");
    style.fontSize = 15.4;
    style.fontWeight = 600;
    QFont font = fontForStyle(style, base);
    EXPECT_EQ(font.families().value(0), u"Roboto");
    EXPECT_EQ(font.pixelSize(), 15);
    EXPECT_EQ(font.weight(), QFont::DemiBold);
    style.fontFamily = QStringLiteral("Almarai");
    EXPECT_EQ(fontForStyle(style, base).families(), base.families());
}

}  // namespace
}  // namespace nuvra::theme
