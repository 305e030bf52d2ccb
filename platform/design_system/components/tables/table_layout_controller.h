#pragma once

#include "platform/design_system/components/tables/table_layout_state.h"
#include "platform/design_system/components/tables/table_layout_store.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra::design {

// What a table declares about one column.
struct NuvraTableColumnInfo {
    QString id;
    QString label;
    bool hideable = true;
};

// The identity through which the controller reads one rendered element's
// laid-out width. The table that shows the element installs a reader; no
// reader (or a reader giving none) means nothing is laid out for it now.
class NuvraTableMeasureHandle {
public:
    using Reader = std::function<std::optional<double>()>;
    explicit NuvraTableMeasureHandle(QString id) : debugLabel_(QStringLiteral("hdr:") + id) {}
    const QString& debugLabel() const { return debugLabel_; }
    void attach(Reader reader) { reader_ = std::move(reader); }
    void detach() { reader_ = {}; }
    std::optional<double> read() const;

private:
    QString debugLabel_;
    Reader reader_;
};

// The column layout of one table: reconciles the stored arrangement with
// the columns declared now, and writes each user change at once.
class NuvraTableLayoutController : public QObject {
    Q_OBJECT
public:
    // Cell measurements reach this many rows (0 to 39).
    static constexpr int kMeasuredRows = 40;
    static constexpr char kActionsColumnId[] = "__actions";

    explicit NuvraTableLayoutController(QString tableId, std::shared_ptr<NuvraTableLayoutStore> store = {},
                                        QObject* parent = nullptr);
    ~NuvraTableLayoutController() override;

    static std::shared_ptr<NuvraTableLayoutStore> defaultStore();

    const QString& tableId() const { return tableId_; }
    const NuvraTableLayoutState& state() const { return state_; }
    const QList<NuvraTableColumnInfo>& columns() const { return columns_; }
    // Replaced by the table at each build, without a notification.
    void setColumns(QList<NuvraTableColumnInfo> columns) { columns_ = std::move(columns); }

    QStringList orderedIds() const;
    QStringList visibleIds() const;
    bool isHidden(const QString& id) const;
    bool hasCustomWidths() const { return !state_.widths.isEmpty(); }
    bool isCustomized() const { return !state_.isDefault(); }
    std::optional<double> widthOf(const QString& id) const;
    std::optional<QString> labelOf(const QString& id) const;

    NuvraTableMeasureHandle& headerKey(const QString& id);
    NuvraTableMeasureHandle& cellKey(const QString& id, int row);
    std::optional<double> measureHeader(const QString& id) const;
    std::optional<double> measureContent(const QString& id) const;

    QCoro::Task<> load();
    void moveBefore(const QString& draggedId, const QString& targetId);
    void reorder(int oldIndex, int newIndex);
    void setHidden(const QString& id, bool hide);
    void showAll();
    QCoro::Task<> reset();
    void setWidths(const QMap<QString, double>& widths);
    // Starts writing the current layout without waiting; failures dropped.
    void persist();
    void dispose();
    bool isDisposed() const { return disposed_; }

signals:
    void changed();

private:
    bool isHideable(const QString& id) const;
    void commit(NuvraTableLayoutState next);
    void notify();

    QString tableId_;
    std::shared_ptr<NuvraTableLayoutStore> store_;
    NuvraTableLayoutState state_;
    QList<NuvraTableColumnInfo> columns_;
    bool disposed_ = false;
    QHash<QString, std::shared_ptr<NuvraTableMeasureHandle>> headerKeys_;
};

}  // namespace nuvra::design
