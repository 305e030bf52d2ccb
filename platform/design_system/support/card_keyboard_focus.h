#pragma once

#include "platform/design_system/support/card_focus_moves.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <optional>

class QAbstractItemView;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QWidget;

namespace nuvra::design {

// What a card delegate tells the keyboard about its painted buttons.
class CardHitAreas {
public:
    virtual ~CardHitAreas() = default;
    // The row's buttons in reading order (first action first), placed in
    // `option.rect` and already mirrored for right to left.
    virtual QList<QRect> hitAreas(const QStyleOptionViewItem& option, const QModelIndex& index) const = 0;
    // The name a screen reader says for one button.
    virtual QString hitAreaName(const QModelIndex& index, int area) const = 0;
};

// Keyboard access to the painted buttons of a card list: Tab and the arrow
// keys move a focus ring over the buttons in reading order (left and right
// mirrored right to left), Enter or Space presses the ringed one. Tab enters
// at the first button of the first card in sight (Backtab at the last of the
// last), so the list does not scroll; Tab past the last button (Backtab
// before the first) leaves the list. The view's
// own keys come first: shortcuts of the window do not take these keys
// while the list has focus. The delegate paints the ring where `ringAt`
// says; the ringed button is the view's current row and its name the
// view's accessible description.
class CardKeyboardFocus : public QObject {
    Q_OBJECT
public:
    CardKeyboardFocus(QAbstractItemView* view, const CardHitAreas* areas);

    std::optional<CardFocusSpot> spot() const { return followed(); }
    // True when the view has focus and the ring stands on that button.
    bool ringAt(const QModelIndex& index, int area) const;
    // The ringed button's name; empty when none.
    QString focusedName() const;

    // The ring around a button's rectangle, in the theme's primary colour.
    static void paintRing(QPainter* painter, const QRect& button, const QWidget* widget);

signals:
    void activated(int row, int area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int areaCount(int row) const;
    // The spot on the view's current row: a row that moved (filtered, sorted,
    // moved in place) takes the ring along.
    std::optional<CardFocusSpot> followed() const;
    std::optional<CardFocusSpot> entrySpot(bool forward) const;
    void place(std::optional<CardFocusSpot> spot);
    void refit();

    QPointer<QAbstractItemView> view_;
    const CardHitAreas* areas_;
    std::optional<CardFocusSpot> spot_;
};

}  // namespace nuvra::design
