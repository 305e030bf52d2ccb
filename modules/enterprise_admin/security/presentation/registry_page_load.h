#pragma once

#include "platform/common/error_text.h"
#include "platform/network/pagination.h"

#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra::registry_kit {

// What a registry controller shows of its filtered page: the rows, their
// counts, the figures and how loading stands.
template <typename Row, typename Summary>
struct RegistryPageState {
    std::vector<Row> rows;
    Summary summary{};
    qint64 totalCount = 0;
    qint64 totalPages = 1;
    std::optional<QString> errorMessage;
    bool isLoading = true;
    bool loadedOnce = false;
    quint64 generation = 0;
};

template <typename Row>
using PageFetch = std::function<QCoro::Task<PaginationResponse<Row>>()>;
template <typename Summary>
using SummaryFetch = std::function<QCoro::Task<Summary>()>;

// Loads the page, then the figures, into `owner->*state`. Only the newest
// of overlapping refreshes writes its answers and ends the loading; figures
// that fail keep the ones shown. The owner may go while an answer is due.
template <typename Owner, typename Row, typename Summary>
QCoro::Task<> refreshNewestWins(Owner* owner, RegistryPageState<Row, Summary> Owner::*state, PageFetch<Row> fetchPage,
                                SummaryFetch<Summary> fetchSummary) {
    QPointer<Owner> self(owner);
    const quint64 generation = ++(owner->*state).generation;
    const auto current = [&] { return (self->*state).generation == generation; };
    (owner->*state).isLoading = true;
    emit owner->changed();
    try {
        auto paging = fetchPage();
        PaginationResponse<Row> page = co_await std::move(paging);
        if (!self) co_return;
        if (current()) {
            RegistryPageState<Row, Summary>& shown = self->*state;
            shown.rows = std::move(page.items);
            shown.totalCount = page.totalCount;
            shown.totalPages = page.totalPages;
            shown.errorMessage.reset();
        }
    } catch (const std::exception& error) {
        if (!self) co_return;
        if (current()) (self->*state).errorMessage = errorText(error);
    }
    try {
        auto counting = fetchSummary();
        Summary summary = co_await std::move(counting);
        if (!self) co_return;
        if (current()) (self->*state).summary = summary;
    } catch (const std::exception&) {
        if (!self) co_return;
    }
    if (!current()) co_return;
    (self->*state).isLoading = false;
    (self->*state).loadedOnce = true;
    emit self->changed();
}

// The row whose drawer is open and its audit trail.
template <typename Row, typename Event>
struct RegistryDrawerState {
    std::optional<Row> selected;
    std::vector<Event> auditEvents;
    bool isAuditLoading = false;
    quint64 generation = 0;
};

template <typename Event>
using AuditFetch = std::function<QCoro::Task<std::vector<Event>>(const QString& id)>;

// Selects `row` and loads its audit into `owner->*state`; a trail that
// cannot be read shows as none. An answer for a row no longer selected is
// dropped.
template <typename Owner, typename Row, typename Event>
QCoro::Task<> openDrawerNewestWins(Owner* owner, RegistryDrawerState<Row, Event> Owner::*state, Row row,
                                   AuditFetch<Event> fetchAudit) {
    QPointer<Owner> self(owner);
    RegistryDrawerState<Row, Event>& drawer = owner->*state;
    const quint64 generation = ++drawer.generation;
    const QString id = row.id;
    drawer.selected = std::move(row);
    drawer.auditEvents.clear();
    drawer.isAuditLoading = true;
    emit owner->changed();
    std::vector<Event> events;
    try {
        auto loading = fetchAudit(id);
        events = co_await std::move(loading);
    } catch (const std::exception&) {
        // The drawer then shows that no events were recorded.
    }
    if (!self) co_return;
    RegistryDrawerState<Row, Event>& now = self->*state;
    if (generation != now.generation || !now.selected || now.selected->id != id) co_return;
    now.auditEvents = std::move(events);
    now.isAuditLoading = false;
    emit self->changed();
}

// Closes the drawer; an audit answer still due is dropped.
template <typename Row, typename Event>
void closeDrawer(RegistryDrawerState<Row, Event>& state) {
    ++state.generation;
    state.selected.reset();
    state.auditEvents.clear();
    state.isAuditLoading = false;
}

}  // namespace nuvra::registry_kit
