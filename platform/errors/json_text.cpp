#include "platform/errors/json_text.h"

#include "platform/common/numbers.h"

#include <QStringList>

namespace nuvra {

QString jsonTextForm(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return QStringLiteral("null");
    case Json::value_t::string: return toQString(value.get_ref<const std::string&>());
    case Json::value_t::boolean: return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::number_integer: return QString::number(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: return QString::number(value.get<std::uint64_t>());
    case Json::value_t::number_float: return shortestNumberTextWithPoint(value.get<double>());
    case Json::value_t::object: {
        QStringList parts;
        for (auto it = value.begin(); it != value.end(); ++it) {
            parts.append(toQString(it.key()) + QStringLiteral(": ") + jsonTextForm(it.value()));
        }
        return u'{' + parts.join(QStringLiteral(", ")) + u'}';
    }
    case Json::value_t::array: {
        QStringList parts;
        for (const auto& element : value) parts.append(jsonTextForm(element));
        return u'[' + parts.join(QStringLiteral(", ")) + u']';
    }
    default: return toQString(value.dump());
    }
}

}  // namespace nuvra
