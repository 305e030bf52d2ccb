#pragma once

#include "platform/design_system/support/keyed_list_model.h"
#include "platform/reporting/models/runnable_report_records.h"
#include "platform/reporting/presentation/card_hit_area.h"

#include <QListView>

namespace nuvra::reporting {

// The listed runnable reports; the same uuids in the same order update the
// rows in place, so scroll position survives a reload.
class RunnableReportCardModel : public design::KeyedListModel<RunnableReportSummary> {
    Q_OBJECT
public:
    using KeyedListModel::KeyedListModel;
    static constexpr int kSubtitleRole = Qt::UserRole + 1;
    static constexpr int kCodeRole = Qt::UserRole + 2;

    void setReports(QList<RunnableReportSummary> reports, QString languageCode);
    const QList<RunnableReportSummary>& reports() const { return rows_; }

    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString languageCode_;
};

// A raised card: document icon, name, the description's first line above
// the code, and a chevron. The whole entry is its one hit area, "open".
class RunnableReportCardDelegate : public NamedHitAreaDelegate {
    Q_OBJECT
public:
    static inline const QString kOpen = QStringLiteral("open");
    using NamedHitAreaDelegate::NamedHitAreaDelegate;

    QList<CardHitArea> namedHitAreas(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QString hitAreaName(const QModelIndex& index, int area) const override;
    void pressNamed(int row, const QString& name) override { emit hitAreaTriggered(row, name); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    void hitAreaTriggered(int row, const QString& name);
};

class RunnableReportCardList : public NamedCardList<RunnableReportCardModel, RunnableReportCardDelegate> {
    Q_OBJECT
public:
    explicit RunnableReportCardList(QWidget* parent = nullptr) : NamedCardList(QStringLiteral("report-hub-list"), parent) {}
};

}  // namespace nuvra::reporting
