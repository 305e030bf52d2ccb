#pragma once

#include "modules/laboratory/presentation/catalog/lab_card_actions.h"

#include <QStyledItemDelegate>

class QAbstractItemView;

#include <functional>
#include <optional>

namespace nuvra::lab::catalog {

// Where the parts of one card fall inside its row.
struct LabVersionCardGeometry {
    QRect card;
    QRect badge;
    QRect title;
    QRect codeLine;
    QRect footer;
    std::vector<QRect> actions;  // in the order of labCardActions
};

// Paints a test version as a card: laboratory badge, name, code chip and
// version line, status badge and the action buttons its tab grants. A press
// on a button runs its action; anywhere else on the card opens the version.
class LabTestVersionCardDelegate final : public QStyledItemDelegate {
public:
    using OpenVersion = std::function<void(const LabTestVersionDTO&)>;

    LabTestVersionCardDelegate(OpenVersion onOpen, QAbstractItemView* view);

    void setActions(LabTestDefinitionsTabActions actions) { actions_ = std::move(actions); }
    const LabTestDefinitionsTabActions& actions() const { return actions_; }

    // The card's layout in a row of `row`, for a title of `titleHeight`.
    static LabVersionCardGeometry geometry(const QRect& row, Qt::LayoutDirection direction, int titleHeight, int actionCount);
    // The card of `index` laid out in `row` with the view's fonts.
    LabVersionCardGeometry geometryOf(const QRect& row, Qt::LayoutDirection direction, const QModelIndex& index) const;
    // The action under `point` of the card of `index`, if any.
    std::optional<LabCardAction> actionAt(const QRect& row, Qt::LayoutDirection direction, const QModelIndex& index,
                                          const QPoint& point) const;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    const LabTestVersionDTO* versionOf(const QModelIndex& index) const;
    int titleHeight(const QString& title, int rowWidth) const;

    OpenVersion onOpen_;
    QAbstractItemView* view_;
    LabTestDefinitionsTabActions actions_;
};

}  // namespace nuvra::lab::catalog
