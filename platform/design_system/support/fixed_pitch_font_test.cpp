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

}  // namespace
}  // namespace nuvra::design
