/*
 * Holds one formatting property of a selection together with how definite it is. The factories
 * keep a rule that text() depends on: a value is present exactly when the state is value. Code
 * that fills the members directly has to keep that rule too.
 */
#pragma once

#include "platform/common/numbers.h"

#include <QString>

#include <optional>

namespace nuvra::documents {

enum class SelectionValueState { value, mixed, unavailable };

// A formatting property at the caret: one value, mixed across the selection,
// or not reported by the canvas.
template <typename T>
struct SelectionValue {
    SelectionValueState state = SelectionValueState::unavailable;
    std::optional<T> value;

    static SelectionValue of(T value) { return {SelectionValueState::value, std::move(value)}; }
    static SelectionValue mixed() { return {SelectionValueState::mixed, std::nullopt}; }
    // Relies on the member defaults, so a default-constructed object equals this one.
    static SelectionValue unavailable() { return {}; }

    QString text() const {
        switch (state) {
        // Dereferencing is valid here only because this state comes with a value.
        case SelectionValueState::value: return QStringLiteral("SelectionValue(") + valueText(*value) + QStringLiteral(")");
        case SelectionValueState::mixed: return QStringLiteral("SelectionValue.mixed()");
        case SelectionValueState::unavailable: break;
        }
        return QStringLiteral("SelectionValue.unavailable()");
    }

    friend bool operator==(const SelectionValue&, const SelectionValue&) = default;

private:
    // The overload is chosen by T, so another T needs one that accepts it.
    static QString valueText(bool flag) { return flag ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString valueText(double number) { return shortestNumberTextWithPoint(number); }
    static QString valueText(const QString& text) { return text; }
};

}  // namespace nuvra::documents
