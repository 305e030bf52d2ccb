#pragma once

#include "platform/support/contracts/support_ticket_records.h"

#include <QAbstractListModel>

#include <optional>
#include <vector>

namespace nuvra {

// The desk's tickets in the order the service gave them. A load replaces
// them all; a change or a deletion touches only its rows, so the view keeps
// its place.
class SupportTicketListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    // Qt::DisplayRole: the title; the ticket itself is ticketAt().
    QVariant data(const QModelIndex& index, int role) const override;

    void setTickets(std::vector<SupportTicketDTO> tickets);
    const std::vector<SupportTicketDTO>& tickets() const { return tickets_; }
    const SupportTicketDTO& ticketAt(int row) const { return tickets_[std::size_t(row)]; }

    // The first entry with the ticket's id takes its place, and so does the
    // selection when it is that ticket.
    void applyUpdated(const SupportTicketDTO& updated, std::optional<SupportTicketDTO>& selected);
    // Every entry with the id goes, and the selection when it is that ticket.
    void applyDeleted(const QString& id, std::optional<SupportTicketDTO>& selected);

    // The ticket whose card is drawn as selected.
    void setSelectedId(const QString& id);
    const QString& selectedId() const { return selectedId_; }

private:
    std::vector<SupportTicketDTO> tickets_;
    QString selectedId_;
};

}  // namespace nuvra
