#pragma once

#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QStyledItemDelegate>
#include <QTreeView>

#include <functional>

class QStandardItemModel;

namespace nuvra::reporting {

struct DocumentStudioAuthoringCatalogue;

// Roles of the queries tree: a row's second line and its query reference.
inline constexpr int kQueryTreeSubtitleRole = Qt::UserRole + 1;
inline constexpr int kQueryTreeRefRole = Qt::UserRole + 2;

// Paints a tree row as a title over a muted second line.
class BindingQueriesDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

struct BindingQueriesActions {
    std::function<void(const QString& queryRef)> insertTable;
    std::function<void(const QString& queryRef)> insertChart;
    std::function<void()> insertScalar;
};

// The Queries tab: the catalogue's saved queries with their output fields,
// each query with its insert buttons, each field with an add button.
class BindingQueriesTree final : public QTreeView {
    Q_OBJECT
public:
    BindingQueriesTree(const PlatformDocumentStudioLocalizations& texts, BindingQueriesActions actions,
                       QWidget* parent = nullptr);
    // Shows the sources that pass `search`; expanded queries stay expanded.
    void render(const DocumentStudioAuthoringCatalogue& catalogue, const QString& search);
    QStandardItemModel* queriesModel() const { return model_; }

private:
    QWidget* sourceButtons(const QString& queryRef);
    QWidget* fieldButton();

    PlatformDocumentStudioLocalizations texts_;
    BindingQueriesActions actions_;
    QStandardItemModel* model_;
};

}  // namespace nuvra::reporting
