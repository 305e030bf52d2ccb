/*
 * Keeps a vector of tickets in step with the Qt views that show it. A full load goes through a
 * model reset, an update through dataChanged and a deletion through row removal. The caller owns
 * the selected ticket and passes it in, so list and selection change in one call.
 */
#include "platform/support/presentation/support_ticket_list_model.h"

#include <algorithm>

namespace nuvra {

int SupportTicketListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(tickets_.size()); }

QVariant SupportTicketListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return ticketAt(index.row()).title;
    return {};
}

void SupportTicketListModel::setTickets(std::vector<SupportTicketDTO> tickets) {
    beginResetModel();
    tickets_ = std::move(tickets);
    endResetModel();
}

void SupportTicketListModel::applyUpdated(const SupportTicketDTO& updated, std::optional<SupportTicketDTO>& selected) {
    const auto entry =
        std::find_if(tickets_.begin(), tickets_.end(), [&](const SupportTicketDTO& t) { return t.id == updated.id; });
    if (entry != tickets_.end()) {
        *entry = updated;
        const QModelIndex changed = index(int(entry - tickets_.begin()));
        emit dataChanged(changed, changed);
    }
    if (selected && selected->id == updated.id) selected = updated;
}

void SupportTicketListModel::applyDeleted(const QString& id, std::optional<SupportTicketDTO>& selected) {
    // Runs from the last row up, because an erase shifts only the rows after it: with ids a, b, c,
    // b, deleting b takes row 3, then row 1.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (tickets_[std::size_t(row)].id != id) continue;
        beginRemoveRows({}, row, row);
        tickets_.erase(tickets_.begin() + row);
        endRemoveRows();
    }
    if (selected && selected->id == id) selected.reset();
}

void SupportTicketListModel::setSelectedId(const QString& id) {
    if (id == selectedId_) return;
    selectedId_ = id;
    // An empty list has no first or last index to report.
    if (!tickets_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
}

}  // namespace nuvra
