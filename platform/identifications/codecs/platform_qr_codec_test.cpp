/*
 * Checks the token payload in both directions, then the matrix made from it and the SVG drawn from
 * the matrix. The size tests rest on the 12-character prefix, which counts towards the bytes the
 * symbol must hold.
 */
#include "platform/identifications/codecs/platform_qr_codec.h"

#include "platform/identifications/codecs/identification_errors.h"
#include "platform/identifications/codecs/qr_matrix_generator.h"

#include <gtest/gtest.h>

namespace nuvra::identifications {
namespace {

TEST(PlatformQrCodec, EncodeTrimsTheTokenAndRefusesABlankOne) {
    EXPECT_EQ(PlatformQrCodec::encodeToken(QStringLiteral("  ab12  ")), QStringLiteral("NUVRA-IDV:1:ab12"));
    for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\t\n")}) {
        try {
            PlatformQrCodec::encodeToken(blank);
            ADD_FAILURE() << "accepted a blank token";
        } catch (const IdentificationArgumentError& error) {
            EXPECT_EQ(error.name(), QStringLiteral("token"));
            EXPECT_EQ(error.message(), QStringLiteral("IDV token is required"));
            // The error keeps the blank text as given, so a tab and a newline come back untrimmed.
            EXPECT_EQ(error.value(), blank);
        }
    }
    // The refusal in encodeToken() must also stop the SVG path, which reaches it through
    // imageForToken().
    EXPECT_THROW(PlatformQrCodec::toSvg(QStringLiteral(" ")), IdentificationArgumentError);
}

// An empty token means that decodeToken() finds nothing to look up.
struct DecodeCase {
    QString scanned;
    std::optional<QString> token;
};

// Blanks may stand around the payload and after the prefix. A prefix alone counts as no token,
// while a different version number, as in "NUVRA-IDV:2:", does not match the prefix and the text
// comes back whole.
TEST(PlatformQrCodec, DecodeStripsThePrefixInAnyCaseAndPassesOtherCodesThrough) {
    const std::vector<DecodeCase> cases{
        {QStringLiteral("nuvra-idv:1:ab12"), QStringLiteral("ab12")},
        {QStringLiteral(" NUVRA-IDV:1: ab12"), QStringLiteral("ab12")},
        {QStringLiteral("Nuvra-Idv:1:AbC"), QStringLiteral("AbC")},
        {QStringLiteral("NUVRA-IDV:1:"), std::nullopt},
        {QStringLiteral("NUVRA-IDV:1:    "), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("SMP-001"), QStringLiteral("SMP-001")},
        {QStringLiteral("  SMP-001 "), QStringLiteral("SMP-001")},
        {QStringLiteral("NUVRA-IDV:2:ab12"), QStringLiteral("NUVRA-IDV:2:ab12")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlatformQrCodec::decodeToken(c.scanned), c.token) << c.scanned.toStdString();
    }
}

TEST(PlatformQrCodec, MatrixUsesTheSmallestVersionAtLevelM) {
    // Level M byte-mode capacities: version 1 holds 14 bytes, version 2 26.
    struct Case {
        // The length without the prefix.
        int tokenLength;
        int version;
    };
    // The prefix adds 12 bytes: 2 characters fill version 1 exactly (14) and 3 need version 2
    // (15); 14 fill version 2 (26) and 15 need version 3 (27).
    for (const Case c : {Case{2, 1}, Case{14 - 12, 1}, Case{3, 2}, Case{26 - 12, 2}, Case{15, 3}}) {
        const QrMatrix matrix = PlatformQrCodec::imageForToken(QString(c.tokenLength, QLatin1Char('k')));
        EXPECT_EQ(matrix.version(), c.version) << c.tokenLength;
        EXPECT_EQ(matrix.size(), 4 * c.version + 17) << c.tokenLength;
    }
}

TEST(PlatformQrCodec, PayloadBeyondVersionFortyFails) {
    // With the prefix this is 2412 bytes, above the 2331 that version 40 holds at level M.
    EXPECT_THROW(PlatformQrCodec::imageForToken(QString(2400, QLatin1Char('z'))), QrGenerationError);
}

TEST(PlatformQrCodec, SvgViewBoxSizeAndModulesFollowTheOptions) {
    const QString token = QStringLiteral("ab");
    const QrMatrix matrix = PlatformQrCodec::imageForToken(token);
    // Two characters and the prefix make 14 bytes, which is version 1 with 21 modules a side. The
    // view boxes below follow from it: 21 + 2 * 4 = 29 by default and 21 + 2 * 2 = 25 with a quiet
    // zone of 2.
    ASSERT_EQ(matrix.size(), 21);
    const QString fixed = PlatformQrCodec::toSvg(token);
    EXPECT_TRUE(fixed.startsWith(
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 29 29\" width=\"96\" height=\"96\" "
                       "style=\"shape-rendering:crispEdges\"><rect width=\"29\" height=\"29\" fill=\"#fff\"/>")))
        << fixed.toStdString();
    const QString fluid = PlatformQrCodec::toSvg(token, {.fluid = true, .quietZone = 2});
    EXPECT_TRUE(
        fluid.startsWith(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 25 25\" "
                                        "style=\"shape-rendering:crispEdges\">")));
    EXPECT_FALSE(fluid.contains(QStringLiteral("width=\"96\"")));
    const QString sized = PlatformQrCodec::toSvg(token, {.pixelSize = 90});
    EXPECT_TRUE(sized.contains(QStringLiteral("width=\"90\" height=\"90\"")));

    int dark = 0;
    for (int r = 0; r < matrix.size(); ++r)
        for (int c = 0; c < matrix.size(); ++c) dark += matrix.isDark(r, c) ? 1 : 0;
    // The background is filled with #fff, so #000 occurs once per dark module and nowhere else.
    EXPECT_EQ(fixed.count(QStringLiteral("fill=\"#000\"")), dark);
    // The top-left finder starts at the quiet zone: its first module is dark.
    EXPECT_TRUE(
        fixed.contains(QStringLiteral("<rect width=\"29\" height=\"29\" fill=\"#fff\"/>"
                                      "<rect x=\"4\" y=\"4\" width=\"1\" height=\"1\" fill=\"#000\"/>")));
    // The first module moves with the quiet zone: it sits at 4 by default and at 2 here.
    EXPECT_TRUE(fluid.contains(QStringLiteral("<rect x=\"2\" y=\"2\" width=\"1\"")));
    EXPECT_TRUE(fixed.endsWith(QStringLiteral("</svg>")));
    EXPECT_FALSE(fixed.contains(QStringLiteral("> <")));
}

}  // namespace
}  // namespace nuvra::identifications
