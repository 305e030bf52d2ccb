/*
 * Declares a read-only table model that owns its rows and the delegate that draws them, joined by
 * the custom roles through which the delegate gets values that the display text does not carry.
 */
#pragma once

#include "modules/enterprise_admin/security/models/application_registry_dto.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include <vector>

namespace nuvra::app_registry {

// The installed applications of the shown page, one row each.
class InstalledApplicationsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The values are the section numbers used by data, headerData and the delegate, so reordering
    // them moves the columns. columnCount_ must stay last because it serves as the count.
    enum Column { application, source, category, version, status, assignments, actions, columnCount_ };
    // Starts above Qt::UserRole to keep clear of Qt's own roles.
    enum Role { secondLineRole = Qt::UserRole + 1, glyphRole, platformRole, statusCodeRole };

    explicit InstalledApplicationsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setApplications(std::vector<ApplicationRegistryDTO> applications);
    // The reference follows the model's contents, so elements taken from it do not survive the
    // next setApplications.
    const std::vector<ApplicationRegistryDTO>& applications() const { return applications_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // Element n is table row n.
    std::vector<ApplicationRegistryDTO> applications_;
};

// Paints the application cell (avatar, name, code line), the source and
// version pills and the status badge.
class InstalledApplicationsDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace nuvra::app_registry
