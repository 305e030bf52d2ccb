#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace nuvra::dynamic_builder {

// "criticalLow" becomes "CRITICAL_LOW".
QString upperSnakeCase(const char* memberName);

// The names of a plain enum's members in declaration order (the members count
// from 0 without gaps). Wire texts are either the upper-snake form of the
// name ("STATIC_LIST") or the name itself ("notEquals").
template <typename Value, std::size_t N>
struct EnumMemberNames {
    std::array<const char*, N> names;

    // A value outside the list gets the first member's name.
    const char* nameOf(Value value) const {
        const auto index = std::size_t(value);
        return index < N ? names[index] : names.front();
    }
    QString memberName(Value value) const { return QString::fromLatin1(nameOf(value)); }
    QString upperSnake(Value value) const { return upperSnakeCase(nameOf(value)); }

    // The member whose upper-snake name equals `text` upper-cased.
    std::optional<Value> fromUpperSnake(const QString& text) const {
        const QString wanted = text.toUpper();
        for (std::size_t i = 0; i < N; ++i) {
            if (upperSnakeCase(names[i]) == wanted) return Value(i);
        }
        return std::nullopt;
    }
    // The member whose name equals `text`, both lower-cased.
    std::optional<Value> fromNameIgnoringCase(const QString& text) const {
        const QString wanted = text.toLower();
        for (std::size_t i = 0; i < N; ++i) {
            if (QString::fromLatin1(names[i]).toLower() == wanted) return Value(i);
        }
        return std::nullopt;
    }
};

}  // namespace nuvra::dynamic_builder
