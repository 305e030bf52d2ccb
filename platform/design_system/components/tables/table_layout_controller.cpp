/*
 * Turns the stored arrangement and the declared columns into the order, visibility and widths a
 * table shows. Queries combine state_ and columns_ on each call, so either may change without
 * updating the other. Commands that reorder or hide pass a new state to commit, which announces it
 * and starts a write; setWidths only announces, and persist ends the resize. Widths of rendered
 * elements come through handles that the table fills with readers.
 */
#include "platform/design_system/components/tables/table_layout_controller.h"

#include <QPointer>

#include <algorithm>

namespace nuvra::design {

namespace {

// Layout writes are best effort: a failure leaves the shown layout in place.
QCoro::Task<> dropFailure(QCoro::Task<> work) {
    try {
        co_await std::move(work);
    } catch (...) {
    }
}

// Holds the store until the write ends, whatever happens to the controller.
QCoro::Task<> persistLayout(std::shared_ptr<NuvraTableLayoutStore> store, QString tableId, NuvraTableLayoutState layout) {
    auto saving = dropFailure(store->save(std::move(tableId), std::move(layout)));
    co_await std::move(saving);
}

}  // namespace

std::optional<double> NuvraTableMeasureHandle::read() const {
    if (!reader_) return std::nullopt;
    return reader_();
}

NuvraTableLayoutController::NuvraTableLayoutController(QString tableId, std::shared_ptr<NuvraTableLayoutStore> store,
                                                       QObject* parent)
    : QObject(parent), tableId_(std::move(tableId)), store_(store ? std::move(store) : defaultStore()) {}

NuvraTableLayoutController::~NuvraTableLayoutController() = default;

std::shared_ptr<NuvraTableLayoutStore> NuvraTableLayoutController::defaultStore() {
    static const auto store = std::make_shared<SharedPrefsTableLayoutStore>();
    return store;
}

// Works in two passes: stored ids that are still declared come first, once each, then declared ids
// missing from the stored order, in declared order. Stored b, x, a over declared a, b, c gives b,
// a, c.
QStringList NuvraTableLayoutController::orderedIds() const {
    QStringList declared;
    for (const auto& column : columns_) declared.append(column.id);
    QStringList ordered;
    for (const QString& id : state_.order) {
        if (declared.contains(id) && !ordered.contains(id)) ordered.append(id);
    }
    for (const QString& id : declared) {
        if (!ordered.contains(id)) ordered.append(id);
    }
    return ordered;
}

QStringList NuvraTableLayoutController::visibleIds() const {
    const QStringList ordered = orderedIds();
    QStringList visible;
    for (const QString& id : ordered) {
        if (!isHidden(id)) visible.append(id);
    }
    // A table with declared columns never shows none: if all are hidden, the first in order stays
    // visible, though isHidden still reports it as hidden.
    if (visible.isEmpty() && !ordered.isEmpty()) visible.append(ordered.first());
    return visible;
}

bool NuvraTableLayoutController::isHideable(const QString& id) const {
    for (const auto& column : columns_) {
        if (column.id == id) return column.hideable;
    }
    return true;
}

bool NuvraTableLayoutController::isHidden(const QString& id) const { return state_.hidden.contains(id) && isHideable(id); }

std::optional<double> NuvraTableLayoutController::widthOf(const QString& id) const {
    const auto it = state_.widths.constFind(id);
    if (it == state_.widths.cend()) return std::nullopt;
    return it.value();
}

std::optional<QString> NuvraTableLayoutController::labelOf(const QString& id) const {
    for (const auto& column : columns_) {
        if (column.id == id) return column.label;
    }
    return std::nullopt;
}

NuvraTableMeasureHandle& NuvraTableLayoutController::headerKey(const QString& id) {
    auto& handle = headerKeys_[id];
    // Handles are held by pointer and not erased, so the returned reference stays valid when the
    // hash grows.
    if (!handle) handle = std::make_shared<NuvraTableMeasureHandle>(id);
    return *handle;
}

NuvraTableMeasureHandle& NuvraTableLayoutController::cellKey(const QString& id, int row) {
    return headerKey(id + QLatin1Char('#') + QString::number(row));
}

std::optional<double> NuvraTableLayoutController::measureHeader(const QString& id) const {
    const auto it = headerKeys_.constFind(id);
    if (it == headerKeys_.cend()) return std::nullopt;
    const std::optional<double> width = (*it)->read();
    if (!width || *width <= 0) return std::nullopt;
    return width;
}

std::optional<double> NuvraTableLayoutController::measureContent(const QString& id) const {
    double widest = measureHeader(id).value_or(0);
    for (int row = 0; row < kMeasuredRows; ++row) {
        const auto cell = measureHeader(id + QLatin1Char('#') + QString::number(row));
        // Rows are read from 0 without gaps: with a header of 70 and cells 50, 51, none, 90, the
        // result is 70 and row 3 is not looked at.
        if (!cell) break;
        widest = std::max(widest, *cell);
    }
    if (widest <= 0) return std::nullopt;
    return widest;
}

QCoro::Task<> NuvraTableLayoutController::load() {
    QPointer<NuvraTableLayoutController> self(this);
    const auto store = store_;
    std::optional<NuvraTableLayoutState> stored;
    try {
        auto loading = store->load(tableId_);
        stored = co_await std::move(loading);
    } catch (...) {
        stored.reset();  // unreadable layouts leave the declared one showing
    }
    // The controller may have been deleted or disposed during the wait, so self is tested before
    // any member is touched.
    if (!self || self->disposed_) co_return;
    if (stored) self->state_ = std::move(*stored);
    // Announced even when nothing was stored, so listeners learn that loading has ended.
    self->notify();
}

void NuvraTableLayoutController::moveBefore(const QString& draggedId, const QString& targetId) {
    if (draggedId == targetId) return;
    QStringList ids = orderedIds();
    ids.removeAll(draggedId);
    // Looked up after the removal, so the index fits the shortened list: moving d before b in a,
    // b, c, d finds b at 1 and gives a, d, b, c.
    const qsizetype target = ids.indexOf(targetId);
    if (target < 0) return;
    ids.insert(target, draggedId);
    commit(state_.copyWith({.order = ids}));
}

void NuvraTableLayoutController::reorder(int oldIndex, int newIndex) {
    QStringList ids = orderedIds();
    if (oldIndex < 0 || oldIndex >= ids.size()) return;
    const QString moved = ids.takeAt(oldIndex);
    // newIndex counts positions in the list without the moved id and is clamped to it: 99 with
    // four columns becomes 3, the end.
    ids.insert(std::clamp<qsizetype>(newIndex, 0, ids.size()), moved);
    commit(state_.copyWith({.order = ids}));
}

void NuvraTableLayoutController::setHidden(const QString& id, bool hide) {
    if (hide) {
        if (!isHideable(id)) return;
        // Refuses to hide the sole visible column; an id already hidden passes, as hiding it again
        // takes nothing away.
        if (visibleIds().size() < 2 && !isHidden(id)) return;
    }
    QSet<QString> hidden = state_.hidden;
    if (hide) {
        hidden.insert(id);
    } else {
        hidden.remove(id);
    }
    commit(state_.copyWith({.order = orderedIds(), .hidden = hidden}));
}

void NuvraTableLayoutController::showAll() { commit(state_.copyWith({.order = orderedIds(), .hidden = QSet<QString>{}})); }

QCoro::Task<> NuvraTableLayoutController::reset() {
    state_ = {};
    // Listeners see the declared layout before the store answers; no member is used after the
    // wait.
    notify();
    const auto store = store_;
    auto clearing = dropFailure(store->clear(tableId_));
    co_await std::move(clearing);
}

void NuvraTableLayoutController::setWidths(const QMap<QString, double>& widths) {
    QMap<QString, double> next = state_.widths;
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) next.insert(it.key(), it.value());
    state_ = state_.copyWith({.widths = next});
    notify();
}

// The task starts at once and runs on without its returned object; it holds its own copies of the
// id and the layout.
void NuvraTableLayoutController::persist() { persistLayout(store_, tableId_, state_); }

void NuvraTableLayoutController::commit(NuvraTableLayoutState next) {
    state_ = std::move(next);
    notify();
    persist();
}

void NuvraTableLayoutController::notify() {
    if (!disposed_) emit changed();
}

void NuvraTableLayoutController::dispose() {
    // The flag also silences listeners connected after this call; later commands still change and
    // store the layout.
    disposed_ = true;
    disconnect(this, &NuvraTableLayoutController::changed, nullptr, nullptr);
}

}  // namespace nuvra::design
