#include "platform/theme/repository/theme_package_text.h"

#include "platform/common/json.h"
#include "platform/theme/appearance/theme_errors.h"

namespace nuvra::theme {

namespace {

// Line and column (both from 1, the column in characters) of the byte at `offset`.
std::pair<int, int> placeOf(const QByteArray& utf8, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, utf8.size());
    const qsizetype lineStart = utf8.lastIndexOf('\n', offset - 1) + 1;
    const int line = int(utf8.left(lineStart).count('\n')) + 1;
    const int column = int(QString::fromUtf8(utf8.mid(lineStart, offset - lineStart)).size()) + 1;
    return {line, column};
}

QString kindOf(const Json& json) {
    switch (json.type()) {
    case Json::value_t::array: return QStringLiteral("a list");
    case Json::value_t::string: return QStringLiteral("a text");
    case Json::value_t::boolean: return QStringLiteral("a true/false value");
    case Json::value_t::null: return QStringLiteral("null");
    default: return QStringLiteral("a number");
    }
}

}  // namespace

ThemePackage themePackageFromText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::optional<Json> json = parseJson(utf8);
    if (!json) {
        QString where = QStringLiteral(" (nested too deeply)");
        try {
            // Only to find the place: the unordered type parses in linear time.
            const nlohmann::json probe = nlohmann::json::parse(utf8.constData(), utf8.constData() + utf8.size());
            Q_UNUSED(probe);
        } catch (const nlohmann::json::parse_error& error) {
            // The parser counts the byte it stopped at from 1.
            const auto [line, column] = placeOf(utf8, qsizetype(error.byte) - 1);
            where = QStringLiteral(" at line %1, column %2").arg(line).arg(column);
        }
        throw ThemeJsonFormatError(QStringLiteral("The theme package text is not valid JSON") + where);
    }
    if (!json->is_object()) {
        throw ThemeTypeError(QStringLiteral("The theme package JSON must be an object, not %1").arg(kindOf(*json)));
    }
    // Without a metadata object the package is an empty draft theme.
    return ThemePackage::fromJson(*json);
}

}  // namespace nuvra::theme
