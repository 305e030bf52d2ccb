#pragma once

#include "platform/reporting/document_studio/binding/side_pane/side_pane_list.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

namespace nuvra::reporting {

// The buttons of an Objects row, in reading order.
inline const QString kObjectMoveUp = QStringLiteral("move_up");
inline const QString kObjectMoveDown = QStringLiteral("move_down");
inline const QString kObjectEdit = QStringLiteral("edit");
inline const QString kObjectRemove = QStringLiteral("remove");

// Paints a bound object as an outlined card: its kind icon, its label (bold
// when selected on the canvas), its status chip and kind, then move up,
// move down, edit and remove. The move buttons stay at the ends of the list:
// the canvas decides.
class BindingObjectDelegate final : public SidePaneRowDelegate {
    Q_OBJECT
public:
    explicit BindingObjectDelegate(const PlatformDocumentStudioLocalizations& texts, QObject* parent = nullptr)
        : SidePaneRowDelegate(parent), texts_(texts) {}

    QList<CardHitArea> namedHitAreas(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QString actionText(const QModelIndex& index, const QString& action) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    PlatformDocumentStudioLocalizations texts_;
};

}  // namespace nuvra::reporting
