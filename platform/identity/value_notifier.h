#pragma once

#include <QObject>

#include <concepts>
#include <utility>

namespace nuvra {

// The signal half of ValueNotifier (a template cannot carry Q_OBJECT).
class NotifierSignal : public QObject {
    Q_OBJECT
signals:
    // Emitted synchronously after the value changed.
    void changed();
};

// An observable value: listeners connect to changed() and read value().
template <typename T>
class ValueNotifier : public NotifierSignal {
public:
    explicit ValueNotifier(T initial = T{}) : value_(std::move(initial)) {}

    const T& value() const { return value_; }

    // Notifies when the value differs; values that cannot be compared always notify.
    void setValue(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value == value_) return;
        }
        value_ = std::move(value);
        emit changed();
    }

private:
    T value_;
};

}  // namespace nuvra
