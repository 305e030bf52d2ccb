#pragma once

#include "modules/education/attendance/presentation/roster_panel_rules.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/support/control_theme.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QStyledItemDelegate>

namespace nuvra::attendance {

class LiveRosterModel;

// One painted piece of a roster row: text, icon, badge or chip, with the
// action a tap on it asks for (none for plain pieces).
struct RosterPart {
    enum class Kind { text, icon, badge, chip };
    Kind kind = Kind::text;
    QString name;  // which piece of the row; tests and accessibility find parts by it
    QRect rect;
    QString text;
    QString icon;
    QColor color;
    QFont font;
    QString badgeCode;
    design::ChipFace chip;
    RosterAction action = RosterAction::none;
    bool enabled = true;
};

// A row laid out in reading order (its parts placed as if left to right)
// and the size it wants.
struct RosterRow {
    QList<RosterPart> parts;
    QSize size;
};

// Paints a row of the live roster from its parts and turns a click on a
// part into the part's action; no widget stands in any row.
class RosterDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The row's parts inside option.rect, placed for option.direction.
    QList<RosterPart> parts(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The row's size, laid out as wide as the view.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    // A part asked for `action` on the student of `row`.
    void triggered(nuvra::attendance::RosterAction action, int row);

protected:
    // The row inside option.rect, before it is turned for option.direction.
    virtual RosterRow layoutRow(const QStyleOptionViewItem& option, const QModelIndex& index) const = 0;
    // The row's size for sizeHint: layoutRow's, unless a layout knows it without laying the row out.
    virtual QSize rowSize(const QStyleOptionViewItem& option, const QModelIndex& index) const {
        return layoutRow(option, index).size;
    }
    // The line under each row.
    virtual QColor dividerColor(const design::ControlTheme& theme) const { return theme.tableDivider; }

    static const LiveRosterModel& rosterModel(const QModelIndex& index);
    static design::ControlTheme themeOf(const QStyleOptionViewItem& option);
    static QFont fontOf(const design::ControlTheme& theme, const design::TypeStyle& style, std::optional<int> weight = {});

    // Part makers; rects are filled in by the caller's placement.
    static RosterPart textPart(QString name, QString text, QFont font, QColor color, RosterAction action = RosterAction::none);
    static RosterPart statusIconPart(const LiveRosterStudent& student, bool inCard, bool busy, const design::ControlTheme& theme);
    static RosterPart badgePart(QString name, const RosterBadge& badge, const design::ControlTheme& theme,
                                RosterAction action = RosterAction::none, bool enabled = true);
    static RosterPart chipPart(QString name, design::ChipFace face, const design::ControlTheme& theme, RosterAction action,
                               bool enabled);
    static QList<RosterPart> markChipParts(const LiveRosterStudent& student, bool busy, bool inCard,
                                           const design::ControlTheme& theme, Qt::LayoutDirection direction);
    // The natural size of a part (its rect's size once placed).
    static QSize naturalSize(const RosterPart& part, const design::ControlTheme& theme);

    // Placement in reading order: rects are laid out as if left to right,
    // then `mirror` turns them for the row's direction.
    // One after another from the start of `line`, `gap` apart, each centred on
    // the line; a part wider than the room left is cut. Returns the line's
    // natural width, before any cut.
    static int placeInLine(QList<RosterPart>& parts, const QRect& line, int gap, const design::ControlTheme& theme);
    // In wrapping lines of `lineHeight` from `area`'s top; returns the height used.
    static int placeWrapping(QList<RosterPart>& parts, const QRect& area, int gap, int lineHeight,
                             const design::ControlTheme& theme);
    static void mirror(QList<RosterPart>& parts, const QRect& bounds, Qt::LayoutDirection direction);
    // The width the row is laid out for: the view's viewport when known.
    static int rowWidth(const QStyleOptionViewItem& option);
};

}  // namespace nuvra::attendance
