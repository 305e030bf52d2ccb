/*
 * Converts between text and numbers for formulas. Both readers first call splitSign, so the
 * helpers behind it work on an ASCII body with one leading sign removed and kept apart.
 * readDecimalText then goes to decimalValue, while readNumberText tries hexadecimal, a 64-bit
 * integer and decimalValue in that order, and the first match decides the JSON kind. Text that
 * matches no form gives nullopt. The functions share no state.
 */
#include "platform/dynamic_builder/formula/formula_number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace nuvra::dynamic_builder {
namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// from_chars reports out_of_range without a value; the decimal exponent of the
// first significant digit tells overflow from underflow.
double outOfRangeValue(const std::string& digits, bool negative) {
    // Expects an unsigned text that isDecimalSyntax has accepted, so a point can only stand before
    // the exponent letter.
    const std::size_t point = digits.find('.');
    const std::size_t expAt = digits.find_first_of("eE");
    const std::string mantissa = digits.substr(0, expAt);
    long long exponent = 0;
    if (expAt != std::string::npos) {
        std::size_t i = expAt + 1;
        bool expNegative = false;
        if (i < digits.size() && (digits[i] == '+' || digits[i] == '-')) expNegative = digits[i++] == '-';
        for (; i < digits.size(); ++i) {
            // The cap keeps long exponents from overflowing: 99999999999 stops at 1000000000,
            // which still gives the right side of the range.
            exponent = std::min<long long>(exponent * 10 + (digits[i] - '0'), 1'000'000'000LL);
        }
        if (expNegative) exponent = -exponent;
    }
    const std::size_t intLength = point == std::string::npos ? mantissa.size() : point;
    long long magnitude = 0;
    // Finds the power of ten of the first non-zero digit: 123.4 gives 2, and 0.001 gives -3, its 1
    // being at index 4 and the point at index 1.
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.' || mantissa[i] == '0') continue;
        magnitude = i < intLength ? static_cast<long long>(intLength - i - 1) : -static_cast<long long>(i - intLength);
        break;
    }
    // Only the direction matters here: 1e400 sums to 400 and gives infinity, 1e-400 sums to -400
    // and gives zero.
    const double result = magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -result : result;
}

// Checks digits [. digits] [e [sign] digits] with at least one mantissa digit.
bool isDecimalSyntax(const std::string& s) {
    std::size_t i = 0;
    std::size_t mantissaDigits = 0;
    while (i < s.size() && isAsciiDigit(s[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isAsciiDigit(s[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isAsciiDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

struct SignedText {
    bool negative = false;
    std::string body;
};

std::optional<SignedText> splitSign(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 0x7f) return std::nullopt;
    }
    SignedText result;
    result.body = text.toStdString();
    if (!result.body.empty() && (result.body[0] == '+' || result.body[0] == '-')) {
        result.negative = result.body[0] == '-';
        // Only one sign is removed, so "--1" leaves "-1", which the syntax checks reject.
        result.body.erase(0, 1);
    }
    return result;
}

std::optional<double> decimalValue(const SignedText& t) {
    if (t.body == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (t.body == "Infinity") {
        return t.negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    // from_chars alone would also take spellings such as "inf" and would stop without an error
    // before trailing text, so the whole body is checked first.
    if (!isDecimalSyntax(t.body)) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(t.body.data(), t.body.data() + t.body.size(), value);
    if (ec == std::errc::result_out_of_range) return outOfRangeValue(t.body, t.negative);
    if (ec != std::errc() || end != t.body.data() + t.body.size()) return std::nullopt;
    return t.negative ? -value : value;
}

std::optional<Json> hexValue(const SignedText& t) {
    // The prefix and one digit need three characters, so "0x" alone is not a number.
    if (t.body.size() < 3 || t.body[0] != '0' || (t.body[1] != 'x' && t.body[1] != 'X')) return std::nullopt;
    // The value is built as a double and as an integer side by side, because only the last digit
    // settles whether the integer fits.
    double asDouble = 0;
    std::uint64_t asInteger = 0;
    bool fits = true;
    for (std::size_t i = 2; i < t.body.size(); ++i) {
        const char c = t.body[i];
        int digit = 0;
        if (isAsciiDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        asDouble = asDouble * 16 + digit;
        // Tested before the shift, since a value above 2^60 - 1 would lose its top bits when moved
        // by four.
        if (asInteger > (std::numeric_limits<std::uint64_t>::max() >> 4)) fits = false;
        asInteger = (asInteger << 4) | static_cast<std::uint64_t>(digit);
    }
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The signed maximum is the limit for both signs, so the negation cannot overflow;
    // 0x8000000000000000 already comes back as a real.
    if (fits && asInteger <= limit) {
        const auto value = static_cast<std::int64_t>(asInteger);
        return Json(t.negative ? -value : value);
    }
    return Json(t.negative ? -asDouble : asDouble);
}

bool isIntegerSyntax(const std::string& s) {
    if (s.empty()) return false;
    for (const char c : s) {
        if (!isAsciiDigit(c)) return false;
    }
    return true;
}

}  // namespace

std::optional<double> readDecimalText(const QString& text) {
    const auto signedText = splitSign(text);
    if (!signedText) return std::nullopt;
    return decimalValue(*signedText);
}

std::optional<Json> readNumberText(const QString& text) {
    const auto signedText = splitSign(text);
    if (!signedText) return std::nullopt;
    if (auto hex = hexValue(*signedText)) return hex;
    if (isIntegerSyntax(signedText->body)) {
        std::int64_t value = 0;
        // The sign goes back on before the conversion because -9223372036854775808 fits 64 bits
        // while its digits without the sign do not.
        const std::string withSign = (signedText->negative ? "-" : "") + signedText->body;
        const auto [end, ec] = std::from_chars(withSign.data(), withSign.data() + withSign.size(), value);
        // An integer too large for 64 bits falls through to decimalValue, so 9223372036854775808
        // becomes a real.
        if (ec == std::errc() && end == withSign.data() + withSign.size()) return Json(value);
    }
    if (const auto value = decimalValue(*signedText)) return Json(*value);
    return std::nullopt;
}

QString formatPlainNumber(double value) {
    // to_chars would spell these values in its own way, such as "inf", which readDecimalText does
    // not accept.
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    // Fixed notation of the shortest round-trip digits: at most 309 integer
    // digits, or 324 fraction digits for the smallest subnormal.
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return QString::number(value, 'g', 17);
    return QString::fromLatin1(buffer, static_cast<int>(end - buffer));
}

QString jsonTextForm(const Json& value) {
    // Null and strings are taken out before dump, which would write the word null and put quotes
    // round a string.
    if (value.is_null()) return QString();
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

}  // namespace nuvra::dynamic_builder
