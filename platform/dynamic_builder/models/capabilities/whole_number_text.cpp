/*
 * Reads an optionally signed whole number, checking the characters before converting.
 */
#include "platform/dynamic_builder/models/capabilities/whole_number_text.h"

namespace nuvra::dynamic_builder {

std::optional<qint64> readWholeNumberText(const QString& text) {
    const qsizetype digitsFrom = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    if (text.size() <= digitsFrom) return std::nullopt;
    // Needed because toLongLong() ignores surrounding whitespace, which must be refused here; what
    // remains for `ok` to catch is overflow.
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
    }
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

}  // namespace nuvra::dynamic_builder
