/*
 * Converts program arguments to strict UTF-8. Byte arguments are first decoded to UTF-16 and then
 * take the same path as wide ones, so the length limit and the surrogate checks exist in one
 * place.
 */
#include "host/command_line_arguments.h"

#include <QString>
#include <QStringDecoder>

#include <cstring>

namespace nuvra::host {

namespace {

// Picks one to four bytes by the size of the code point. U+20AC takes the three-byte branch:
// 0x20AC >> 12 is 2, giving E2, and the lower two groups of six bits give 82 and AC.
void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

}  // namespace

std::string utf8FromWide(QStringView argument) {
    const QStringView units = argument.left(kMaxArgumentUnits);
    std::string out;
    // Three bytes per unit is the upper bound: a single unit needs at most three, and a surrogate
    // pair needs four for its two units.
    out.reserve(static_cast<size_t>(units.size()) * 3);
    for (qsizetype i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i].unicode();
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 >= units.size() || !QChar::isLowSurrogate(units[i + 1].unicode())) {
                return {};
            }
            appendUtf8(out, QChar::surrogateToUcs4(unit, units[i + 1].unicode()));
            // Steps over the low half, which would otherwise be taken for an unpaired surrogate on
            // the next pass.
            ++i;
        } else if (QChar::isLowSurrogate(unit)) {
            return {};
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::string utf8FromLocalArgument(const char* argument) {
    if (!argument || !*argument) {
        return {};
    }
    // Stateless makes a sequence cut off at the end count as an error instead of being kept for a
    // later call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(argument, std::strlen(argument)));
    if (decoder.hasError()) {
        return {};
    }
    return utf8FromWide(text);
}

std::vector<std::string> argumentsFromArgv(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc && argv; ++i) {
        // An invalid argument still adds an empty string, so the ones after it do not shift.
        arguments.push_back(utf8FromLocalArgument(argv[i]));
    }
    return arguments;
}

}  // namespace nuvra::host
