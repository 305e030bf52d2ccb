#include "platform/theme/typography/token_numbers.h"

#include "platform/common/numbers.h"

namespace nuvra::theme {

std::optional<double> readTokenNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return parseFiniteDecimal(QString::fromStdString(value.get_ref<const std::string&>()));
    return std::nullopt;
}

QString tokenText(const Json& value) {
    if (value.is_string()) return QString::fromStdString(value.get_ref<const std::string&>());
    if (value.is_number_unsigned()) return QString::number(value.get<quint64>());
    if (value.is_number_integer()) return QString::number(value.get<qint64>());
    if (value.is_number_float()) return shortestNumberTextWithPoint(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.is_null()) return {};
    return QString::fromStdString(value.dump());
}

const Json* tokenMember(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace nuvra::theme
