/*
 * Reads a format kind from text through one word table and writes it back through a switch. The
 * table holds lower-case words and the reader lower-cases its input first, so letter case does not
 * matter on reading while wireText keeps the capital in "dateTime".
 */
#include "platform/reporting/document_studio/binding/models/scalar_format_kind.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace nuvra::reporting {

namespace {

// Entries must be in lower case or they can never match. Two words lead to dateTime: "datetime" is
// what its wire text becomes when lower-cased, and "date_time" is a second accepted spelling.
constexpr std::array<std::pair<const char*, ScalarFormatKind>, 9> kWords{{
    {"none", ScalarFormatKind::none},
    {"text", ScalarFormatKind::text},
    {"integer", ScalarFormatKind::integer},
    {"decimal", ScalarFormatKind::decimal},
    {"currency", ScalarFormatKind::currency},
    {"percent", ScalarFormatKind::percent},
    {"date", ScalarFormatKind::date},
    {"datetime", ScalarFormatKind::dateTime},
    {"date_time", ScalarFormatKind::dateTime},
}};

}  // namespace

ScalarFormatKind scalarFormatKindFromString(const std::optional<QString>& text) {
    // Trimming serves the blank test only, so " integer " goes on untrimmed and is refused.
    if (!text || text->trimmed().isEmpty()) return ScalarFormatKind::none;
    const QString lower = text->toLower();
    for (const auto& [word, kind] : kWords) {
        if (lower == QLatin1String(word)) return kind;
    }
    throw std::invalid_argument(QStringLiteral("Unsupported ScalarFormatKind '%1'").arg(*text).toStdString());
}

QString wireText(ScalarFormatKind kind) {
    switch (kind) {
    case ScalarFormatKind::none: return QStringLiteral("none");
    case ScalarFormatKind::text: return QStringLiteral("text");
    case ScalarFormatKind::integer: return QStringLiteral("integer");
    case ScalarFormatKind::decimal: return QStringLiteral("decimal");
    case ScalarFormatKind::currency: return QStringLiteral("currency");
    case ScalarFormatKind::percent: return QStringLiteral("percent");
    case ScalarFormatKind::date: return QStringLiteral("date");
    case ScalarFormatKind::dateTime: return QStringLiteral("dateTime");
    }
    return QStringLiteral("none");
}

// Built on wireText, so a new kind needs its name in one switch only.
QString enumText(ScalarFormatKind kind) { return QStringLiteral("ScalarFormatKind.") + wireText(kind); }

}  // namespace nuvra::reporting
