/*
 * Converts between number text and values independently of the locale. Each parser reduces its
 * input to trimmed ASCII, checks the grammar itself and only then lets from_chars compute the
 * value, since from_chars alone accepts "inf" and stops quietly at trailing junk. In the other
 * direction, jsNumberToString lays out the shortest digits and shortestNumberTextWithPoint adjusts
 * its result.
 */
#include "platform/common/numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace nuvra {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Trimmed ASCII copy, or empty when a non-ASCII character is found.
std::string asciiTrimmed(QStringView text) {
    const QStringView trimmed = text.trimmed();
    std::string out;
    out.reserve(static_cast<size_t>(trimmed.size()));
    for (QChar c : trimmed) {
        // The empty result acts as a refusal, because both parsers reject empty text.
        if (c.unicode() > 0x7f) return {};
        out.push_back(static_cast<char>(c.unicode()));
    }
    return out;
}

}  // namespace

std::optional<double> parseFiniteDecimal(QStringView text) {
    const std::string s = asciiTrimmed(text);
    // sign? (digits [. digits?] | . digits) ([eE] sign? digits)?
    const size_t n = s.size();
    size_t i = 0;
    auto skipDigits = [&] {
        const size_t from = i;
        while (i < n && isDigit(QChar(s[i]))) ++i;
        return i - from;
    };
    const bool negative = n > 0 && s[0] == '-';
    if (n > 0 && (s[0] == '+' || s[0] == '-')) ++i;
    const size_t mantissaStart = i;
    const size_t intDigits = skipDigits();
    size_t fracDigits = 0;
    if (i < n && s[i] == '.') {
        ++i;
        fracDigits = skipDigits();
    }
    // Either run of digits may be missing, but not both: "5." and ".5" pass, "." and "-" do not.
    if (intDigits == 0 && fracDigits == 0) return std::nullopt;
    const size_t mantissaEnd = i;
    bool negativeExponent = false;
    size_t expStart = n;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
        expStart = i;
        if (skipDigits() == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;

    // from_chars refuses a leading "+".
    const size_t start = (n > 0 && s[0] == '+') ? 1 : 0;
    double value = 0;
    const auto result = std::from_chars(s.data() + start, s.data() + n, value, std::chars_format::general);
    // from_chars reports the same error for values too large and too small, so the size has to be
    // worked out from the text.
    if (result.ec == std::errc::result_out_of_range) {
        // Tell underflow (reads as zero, as other parsers do) from overflow.
        long long exponent = 0;
        if (expStart < n) {
            const std::string expText = s.substr(expStart);
            // Longer exponent text is replaced by a fixed large number, since stoll throws on a
            // value beyond long long.
            exponent = expText.size() > 12 ? 1000000000000LL : std::stoll(expText);
            if (negativeExponent) exponent = -exponent;
        }
        long long firstNonZero = -1;
        long long position = 0;
        for (size_t j = mantissaStart; j < mantissaEnd; ++j) {
            if (s[j] == '.') continue;
            if (s[j] != '0') {
                firstNonZero = position;
                break;
            }
            ++position;
        }
        // Decimal exponent of the first non-zero digit. "0.001e-400" gives 1 - 3 - 1 - 400 = -403,
        // so it reads as zero; "1e400" gives 1 - 0 - 1 + 400 = 400 and is refused.
        const long long magnitude = static_cast<long long>(intDigits) - firstNonZero - 1 + exponent;
        if (firstNonZero >= 0 && magnitude < 0) return negative ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (result.ec != std::errc() || result.ptr != s.data() + n || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<qint64> parseStrictInteger(QStringView text) {
    std::string s = asciiTrimmed(text);
    size_t i = 0;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) ++i;
    // Also catches empty text, so s[0] below exists.
    if (i == s.size()) return std::nullopt;
    for (size_t j = i; j < s.size(); ++j) {
        if (!isDigit(QChar(s[j]))) return std::nullopt;
    }
    // A minus stays in place: from_chars reads it itself, so the lowest qint64 parses without a
    // negation that would overflow.
    if (s[0] == '+') s.erase(0, 1);
    qint64 value = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

QString jsNumberToString(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0) return QStringLiteral("0");

    // Shortest round-trip digits in scientific form: d[.ddd]e±x.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::scientific);
    const std::string sci(buffer, result.ptr);
    const size_t ePos = sci.find('e');
    std::string digits;
    for (size_t i = 0; i < ePos; ++i) {
        // Leaves the bare digits: 1.25e-7 gives "125" with exponent -7, hence k = 3 and pointPos =
        // -6.
        if (sci[i] != '.') digits.push_back(sci[i]);
    }
    const int exponent = std::stoi(sci.substr(ePos + 1));
    const int k = static_cast<int>(digits.size());
    const int pointPos = exponent + 1;  // digits before the decimal point

    std::string out = value < 0 ? "-" : "";
    // Whole numbers of up to 21 digits: 100 has the digits "1" and pointPos 3, so two zeros are
    // appended.
    if (k <= pointPos && pointPos <= 21) {
        out += digits;
        out.append(static_cast<size_t>(pointPos - k), '0');
    } else if (0 < pointPos && pointPos <= 21) {
        // The point falls inside the digits: 123.456 has pointPos 3 and splits into "123" and
        // "456".
        out += digits.substr(0, static_cast<size_t>(pointPos));
        out += '.';
        out += digits.substr(static_cast<size_t>(pointPos));
    } else if (-6 < pointPos && pointPos <= 0) {
        // 0.000001 has pointPos -5 and gets five zeros before its "1"; 1e-7 has pointPos -6 and
        // takes the exponent form below.
        out += "0.";
        out.append(static_cast<size_t>(-pointPos), '0');
        out += digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        out += exponent >= 0 ? '+' : '-';
        // to_chars pads the exponent to two digits ("1e-07"); going through an int drops the
        // padding.
        out += std::to_string(std::abs(exponent));
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString shortestNumberTextWithPoint(double value) {
    // -0.0 compares equal to 0, so only the sign bit tells them apart.
    if (value == 0) return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
    QString text = jsNumberToString(value);
    // "NaN" and "Infinity" contain neither "." nor "e" and would otherwise gain ".0".
    if (!std::isfinite(value)) return text;
    if (!text.contains(u'.') && !text.contains(u'e')) text += QStringLiteral(".0");
    return text;
}

}  // namespace nuvra
