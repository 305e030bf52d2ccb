/*
 * Checks how service texts are parsed, how the evidence URL is built from the result and how
 * gateway errors print. The parsing cases run through one table, where an expected value of
 * nothing means the text must be rejected. No network is used.
 */
#include "modules/education/attendance/methods/gateway_address.h"

#include "modules/education/attendance/methods/gateway_error.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

// Sixteen digits repeated four times give the 64 a pin needs; upper case lets the tests see that
// parsing lowers it.
const QString kUpperPin = QStringLiteral("ABCDEF0123456789").repeated(4);

TEST(GatewayAddressParse, ServiceTexts) {
    struct Case {
        QString text;
        std::optional<GatewayAddress> expected;
    };
    const QString lowerPin = kUpperPin.toLower();
    // The rows sit on the edges of the rules: ports 1 and 65535 pass while 0 and 65536 fail, and
    // pins of 63 or 65 digits fail. In "fe80::1:65535" only the last colon separates the port,
    // which leaves the host "fe80::1".
    const Case cases[] = {
        {QStringLiteral("10.0.0.5:8443|") + kUpperPin, GatewayAddress{QStringLiteral("10.0.0.5"), 8443, lowerPin}},
        {QStringLiteral("gw.local:1|") + lowerPin, GatewayAddress{QStringLiteral("gw.local"), 1, lowerPin}},
        {QStringLiteral("fe80::1:65535|") + kUpperPin, GatewayAddress{QStringLiteral("fe80::1"), 65535, lowerPin}},
        {QStringLiteral("10.0.0.5:8443|") + kUpperPin.left(63), std::nullopt},
        {QStringLiteral("10.0.0.5:8443|") + kUpperPin + QStringLiteral("0"), std::nullopt},
        {QStringLiteral("10.0.0.5:8443|") + kUpperPin + QStringLiteral("|x"), std::nullopt},
        {QStringLiteral("10.0.0.5:8443|") + kUpperPin.left(63) + QStringLiteral("g"), std::nullopt},
        {QStringLiteral("10.0.0.5:0|") + kUpperPin, std::nullopt},
        {QStringLiteral("10.0.0.5:65536|") + kUpperPin, std::nullopt},
        {QStringLiteral("10.0.0.5:84a3|") + kUpperPin, std::nullopt},
        {QStringLiteral("10.0.0.5:+443|") + kUpperPin, std::nullopt},
        {QStringLiteral("10.0.0.5:|") + kUpperPin, std::nullopt},
        {QStringLiteral(":8443|") + kUpperPin, std::nullopt},
        {QStringLiteral("10.0.0.5|") + kUpperPin, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(GatewayAddress::tryParse(c.text), c.expected);
    }
    // An absent text is tested apart from the table, whose rows always hold a QString, even if a
    // null one.
    EXPECT_EQ(GatewayAddress::tryParse(std::nullopt), std::nullopt);
}

TEST(GatewayAddressParse, EvidenceUrlTakesAColonHostWithoutBrackets) {
    const auto v4 = GatewayAddress::tryParse(QStringLiteral("10.0.0.5:8443|") + kUpperPin);
    EXPECT_EQ(v4->evidenceUrl().toString(), QStringLiteral("https://10.0.0.5:8443/v1/evidence"));
    const auto v6 = GatewayAddress::tryParse(QStringLiteral("fe80::1:8443|") + kUpperPin);
    // QUrl returns an IPv6 host without brackets, so the parsed host comes back unchanged.
    EXPECT_EQ(v6->evidenceUrl().host(), QStringLiteral("fe80::1"));
    EXPECT_EQ(v6->evidenceUrl().port(), 8443);
}

TEST(GatewayErrorText, PrintsTheReasonOnlyWhenThereIsOne) {
    EXPECT_EQ(GatewayError(GatewayError::refused).toString(), QStringLiteral("GatewayError(REFUSED)"));
    EXPECT_EQ(GatewayError(GatewayError::unreachable, QStringLiteral("HTTP 500")).toString(),
              QStringLiteral("GatewayError(UNREACHABLE: HTTP 500)"));
    // what() must carry the same form as toString(), here with a reason.
    EXPECT_STREQ(GatewayError(GatewayError::badService, GatewayError::pinMismatch).what(),
                 "GatewayError(BAD_SERVICE: certificate does not match the QR)");
}

}  // namespace
}  // namespace nuvra::attendance
