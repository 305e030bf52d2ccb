#include "platform/design_system/support/fixed_pitch_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

TEST(FixedPitchFont, IsReallyFixedPitchInAnInstalledFamily) {
    EXPECT_TRUE(QFontInfo(fixedPitchFont()).fixedPitch()) << QFontInfo(fixedPitchFont()).family().toStdString();
    EXPECT_TRUE(QFontDatabase::families().contains(fixedPitchFamily())) << fixedPitchFamily().toStdString();
    // An "i" and an "M" take the same room.
    const QFontMetrics metrics(fixedPitchFont());
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiii")), metrics.horizontalAdvance(QStringLiteral("MMMM")));
}

TEST(FixedPitchFont, KeepsTheSizeAndWeightOfTheBase) {
    QFont base;
    base.setPointSize(17);
    base.setWeight(QFont::DemiBold);
    base.setItalic(true);
    const QFont font = fixedPitchFont(base);
    EXPECT_TRUE(QFontInfo(font).fixedPitch());
    EXPECT_EQ(QFontInfo(font).family(), fixedPitchFamily());
    EXPECT_EQ(font.pointSize(), 17);
    EXPECT_EQ(font.weight(), QFont::DemiBold);
    EXPECT_TRUE(font.italic());
}

// A platform whose "fixed" font is a proportional face (as on a machine
// where "monospace" names no fixed face) still gets a fixed-pitch one.
TEST(FixedPitchFont, AProportionalPlatformFontIsReplacedByAnInstalledFixedFace) {
    // Installed with the fixed face (fonts-dejavu-core).
    const QString proportional = QStringLiteral("DejaVu Sans");
    ASSERT_TRUE(QFontDatabase::families().contains(proportional));
    QFont platform(proportional);
    platform.setPointSize(11);
    ASSERT_FALSE(QFontInfo(platform).fixedPitch());
    const QFont chosen = fixedPitchFontFrom(platform);
    EXPECT_TRUE(QFontInfo(chosen).fixedPitch()) << QFontInfo(chosen).family().toStdString();
    EXPECT_NE(QFontInfo(chosen).family(), proportional);
    EXPECT_EQ(chosen.pointSize(), 11);
    // A fixed one is kept as it is.
    EXPECT_EQ(QFontInfo(fixedPitchFontFrom(chosen)).family(), QFontInfo(chosen).family());
}

}  // namespace
}  // namespace nuvra::design
