#pragma once

#include "modules/enterprise_admin/management/presentation/load_slot.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace nuvra {

// One read of a page into its load slot: `read` makes the call, `show` draws
// the slot as it stands, `failureText` words a failure for the page.
template <typename T>
struct SlotLoad {
    std::function<QCoro::Task<T>()> read;
    std::function<void()> show;
    std::function<QString(const std::exception&)> failureText = [](const std::exception& failure) { return errorText(failure); };
};

namespace slot_load_detail {

template <typename T>
QCoro::Task<> settle(QPointer<QObject> page, LoadSlot<T>* slot, quint64 ticket, SlotLoad<T> load) {
    std::optional<T> value;
    QString failure;
    try {
        auto reading = load.read();
        value = co_await std::move(reading);
    } catch (const std::exception& error) {
        failure = load.failureText(error);
    }
    // The slot lives in the page: once the page has gone there is nothing to settle.
    if (!page) co_return;
    const bool newest = value ? slot->finish(ticket, std::move(*value)) : slot->fail(ticket, failure);
    if (newest) load.show();
}

}  // namespace slot_load_detail

// Begins a new load of `slot`, a member of `page`, and shows it waiting; once
// the newest load settles the slot it is shown again. A late answer of an
// earlier load, or one that comes after the page has closed, changes nothing.
template <typename T>
void loadIntoSlot(QObject* page, LoadSlot<T>& slot, SlotLoad<T> load, const QString& what) {
    const quint64 ticket = slot.begin();
    load.show();
    fireAndForget(slot_load_detail::settle(QPointer<QObject>(page), &slot, ticket, std::move(load)), what);
}

}  // namespace nuvra
