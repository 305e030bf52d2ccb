#pragma once

#include "modules/laboratory/presentation/collection_visits/collection_visits_side_panels.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <QWidget>

class QStackedWidget;

namespace nuvra::lab {

using CollectionVisitsTable = design::NuvraDataTable<CollectionVisitRequestDTO>;

// The value a table column sorts by; none for a column without one or a
// row without a value.
std::optional<design::NuvraSortValue> visitSortValue(const CollectionVisitRequestDTO& visit, const QString& columnId);
// The contact cell: name and phone, the absent or empty ones left out.
QString visitContactText(const CollectionVisitRequestDTO& visit);
// The twelve columns; every one but "visit" can be hidden.
QList<design::NuvraTableColumn<CollectionVisitRequestDTO>> collectionVisitsTableColumns();

// Shown by both list modes when there is nothing to list.
class CollectionVisitsEmptyView final : public QWidget {
    Q_OBJECT

public:
    explicit CollectionVisitsEmptyView(QWidget* parent = nullptr);
};

// Every visit in a sortable table; the sort lives as long as the view.
class CollectionVisitsTableView final : public QWidget {
    Q_OBJECT

public:
    explicit CollectionVisitsTableView(VisitAction openDetail, QWidget* parent = nullptr);
    void setVisits(const CollectionVisits& visits);
    CollectionVisitsTable* table() const { return table_; }
    bool showsEmpty() const;
    const std::optional<design::NuvraTableSort>& sort() const { return sort_; }

private:
    void apply();

    VisitAction openDetail_;
    CollectionVisits visits_;
    std::optional<design::NuvraTableSort> sort_;
    QStackedWidget* stack_;
    CollectionVisitsEmptyView* empty_;
    CollectionVisitsTable* table_;
};

// The visits of the cards view, one row each.
class CollectionVisitsCardModel final : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;
    void setVisits(CollectionVisits visits);
    const CollectionVisitRequestDTO& visitAt(int row) const { return visits_[row]; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    CollectionVisits visits_;
};

// Paints one VisitCard: number and status, customer, project, then team,
// schedule, site and up to three test chips at the bottom.
class VisitCardDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit VisitCardDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setCardSize(QSize size) { size_ = size; }

private:
    QSize size_{360, 232};
};

// The lines a visit card shows, in order (for the delegate and tests).
struct VisitCardContent {
    QString number;
    QString status;
    QString customer;
    QString project;
    QString team;  // "lbl_not_assigned" text when none
    bool teamAssigned = false;
    QString schedule;
    QString site;
    QStringList chips;
    QString moreTests;  // "+N" or empty
};
VisitCardContent visitCardContent(const CollectionVisitRequestDTO& visit);

// Every visit as a card in a grid of columns at most 380 wide.
class CollectionVisitsCardsView final : public QWidget {
    Q_OBJECT

public:
    explicit CollectionVisitsCardsView(VisitAction openDetail, QWidget* parent = nullptr);
    void setVisits(const CollectionVisits& visits);
    QListView* list() const { return list_; }
    CollectionVisitsCardModel* model() const { return model_; }
    bool showsEmpty() const;
    QSize cardSize() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    VisitAction openDetail_;
    QStackedWidget* stack_;
    CollectionVisitsEmptyView* empty_;
    QListView* list_;
    CollectionVisitsCardModel* model_;
    VisitCardDelegate* delegate_;
};

}  // namespace nuvra::lab
