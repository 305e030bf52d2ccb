#pragma once

#include "platform/reporting/document_studio/binding/side_pane/side_pane_list.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

namespace nuvra::reporting {

// The buttons of the Queries tab: a query's expander and its two inserts,
// a field's insert.
inline const QString kQueryToggle = QStringLiteral("toggle");
inline const QString kQueryInsertTable = QStringLiteral("insert_table");
inline const QString kQueryInsertChart = QStringLiteral("insert_chart");
inline const QString kFieldInsertScalar = QStringLiteral("insert_scalar");

// Paints a query as its expander, name and "code • n fields" with its table
// and chart buttons; a field, indented under it, as its type chip, label
// and code with an add button. A click elsewhere on a query expands or
// collapses it; nothing is dragged.
class BindingQueryDelegate final : public SidePaneRowDelegate {
    Q_OBJECT
public:
    explicit BindingQueryDelegate(const PlatformDocumentStudioLocalizations& texts, QObject* parent = nullptr)
        : SidePaneRowDelegate(parent), texts_(texts) {}

    QList<CardHitArea> namedHitAreas(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QString actionText(const QModelIndex& index, const QString& action) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    PlatformDocumentStudioLocalizations texts_;
};

}  // namespace nuvra::reporting
