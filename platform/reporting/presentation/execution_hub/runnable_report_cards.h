#pragma once

#include "platform/reporting/models/runnable_report_records.h"
#include "platform/reporting/presentation/card_hit_area.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

namespace nuvra::reporting {

// The listed runnable reports; the same uuids in the same order update the
// rows in place, so scroll position survives a reload.
class RunnableReportCardModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    static constexpr int kSubtitleRole = Qt::UserRole + 1;
    static constexpr int kCodeRole = Qt::UserRole + 2;

    void setReports(QList<RunnableReportSummary> reports, QString languageCode);
    const QList<RunnableReportSummary>& reports() const { return reports_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<RunnableReportSummary> reports_;
    QString languageCode_;
};

// A raised card: document icon, name, the description's first line above
// the code, and a chevron. The whole entry is its one hit area, "open".
class RunnableReportCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static inline const QString kOpen = QStringLiteral("open");
    using QStyledItemDelegate::QStyledItemDelegate;

    QList<CardHitArea> hitAreas(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void hitAreaTriggered(int row, const QString& name);
};

class RunnableReportCardList : public QListView {
    Q_OBJECT
public:
    explicit RunnableReportCardList(QWidget* parent = nullptr);
    RunnableReportCardModel* cards() const { return model_; }
    RunnableReportCardDelegate* delegate() const { return delegate_; }
    // A row's named hit area, in viewport coordinates.
    QRect hitAreaRect(int row, const QString& name) const;

private:
    RunnableReportCardModel* model_;
    RunnableReportCardDelegate* delegate_;
};

}  // namespace nuvra::reporting
