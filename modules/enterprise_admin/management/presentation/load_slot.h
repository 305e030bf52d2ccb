#pragma once

#include <QString>

#include <optional>

namespace nuvra {

// The outcome a page shows of its newest load: waiting, failed with a text,
// or done with a value. Each begin() hands out a ticket; only the ticket of
// the newest load may settle the slot, so a late answer of an earlier load
// is dropped.
template <typename T>
class LoadSlot {
public:
    enum class Phase { idle, waiting, failed, done };

    quint64 begin() {
        phase_ = Phase::waiting;
        return ++generation_;
    }
    // Starts a load but keeps what is shown until it settles.
    quint64 beginQuietly() { return ++generation_; }
    bool isNewest(quint64 ticket) const { return ticket == generation_; }

    // False, changing nothing, for a ticket that is no longer the newest.
    bool finish(quint64 ticket, T value) {
        if (!isNewest(ticket)) return false;
        value_ = std::move(value);
        error_.clear();
        phase_ = Phase::done;
        return true;
    }
    bool fail(quint64 ticket, QString error) {
        if (!isNewest(ticket)) return false;
        error_ = std::move(error);
        phase_ = Phase::failed;
        return true;
    }

    Phase phase() const { return phase_; }
    const std::optional<T>& value() const { return value_; }
    const QString& error() const { return error_; }

private:
    Phase phase_ = Phase::idle;
    quint64 generation_ = 0;
    std::optional<T> value_;
    QString error_;
};

}  // namespace nuvra
