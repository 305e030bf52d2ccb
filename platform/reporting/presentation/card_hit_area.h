#pragma once

#include "platform/design_system/support/card_keyboard_focus.h"

#include <QAbstractItemView>
#include <QList>
#include <QListView>
#include <QMouseEvent>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>

namespace nuvra::reporting {

// One button of a painted card: its name and where it sits, in the view's
// coordinates.
struct CardHitArea {
    QString name;
    QRect rect;
};

inline QRect hitAreaRect(const QList<CardHitArea>& areas, const QString& name) {
    for (const CardHitArea& area : areas) {
        if (area.name == name) return area.rect;
    }
    return {};
}

// A card delegate whose buttons are named hit areas, pressed alike by a
// click and by the keyboard's ring (`design::CardKeyboardFocus`).
class NamedHitAreaDelegate : public QStyledItemDelegate, public design::CardHitAreas {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The row's buttons in reading order, mirrored for right to left.
    virtual QList<CardHitArea> namedHitAreas(const QStyleOptionViewItem& option, const QModelIndex& index) const = 0;
    // What pressing the named button of `row` does.
    virtual void pressNamed(int row, const QString& name) = 0;

    void setKeyboardFocus(const design::CardKeyboardFocus* keyboard) { keyboard_ = keyboard; }

    QList<QRect> hitAreas(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QList<QRect> rects;
        for (const CardHitArea& area : namedHitAreas(option, index)) rects << area.rect;
        return rects;
    }

    void press(const QStyleOptionViewItem& option, const QModelIndex& index, int area) {
        const QList<CardHitArea> areas = namedHitAreas(option, index);
        if (area >= 0 && area < areas.size()) pressNamed(index.row(), areas[area].name);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option, const QModelIndex& index) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        for (const CardHitArea& area : namedHitAreas(option, index)) {
            if (area.rect.contains(mouse->position().toPoint())) {
                pressNamed(index.row(), area.name);
                return true;
            }
        }
        return false;
    }

protected:
    void paintKeyboardRing(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
        if (!keyboard_) return;
        const QList<CardHitArea> areas = namedHitAreas(option, index);
        for (qsizetype i = 0; i < areas.size(); ++i)
            if (keyboard_->ringAt(index, int(i))) design::CardKeyboardFocus::paintRing(painter, areas[i].rect, option.widget);
    }

private:
    const design::CardKeyboardFocus* keyboard_ = nullptr;
};

// Wires a card list's keyboard ring to its delegate.
inline design::CardKeyboardFocus* attachCardKeyboard(QAbstractItemView* view, NamedHitAreaDelegate* delegate) {
    auto* keyboard = new design::CardKeyboardFocus(view, delegate);
    delegate->setKeyboardFocus(keyboard);
    QObject::connect(keyboard, &design::CardKeyboardFocus::activated, view, [view, delegate](int row, int area) {
        const QModelIndex index = view->model()->index(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = view->visualRect(index);
        option.widget = view;
        option.font = view->font();
        delegate->press(option, index, area);
    });
    return keyboard;
}

// The look every painted card list shares: no frame, selection or
// background of its own, scrolled by pixel, re-laid out with its width.
inline void styleCardListView(QListView* view) {
    view->setFrameShape(QFrame::NoFrame);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setResizeMode(QListView::Adjust);
    view->setMouseTracking(true);
    view->viewport()->setAutoFillBackground(false);
}

// A painted card list over its own keyed model and named-hit-area delegate,
// with the keyboard's ring and the shared look.
template <class Model, class Delegate>
class NamedCardList : public QListView {
public:
    Model* cards() const { return model_; }
    Delegate* delegate() const { return delegate_; }
    design::CardKeyboardFocus* keyboard() const { return keyboard_; }
    // How `row` is painted: its rectangle, direction and view.
    QStyleOptionViewItem optionFor(int row) const {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualRect(model_->index(row));
        option.direction = layoutDirection();
        option.widget = this;
        return option;
    }
    // A row's named hit area, in viewport coordinates.
    QRect hitAreaRect(int row, const QString& name) const {
        return reporting::hitAreaRect(delegate_->namedHitAreas(optionFor(row), model_->index(row)), name);
    }

protected:
    NamedCardList(const QString& objectName, QWidget* parent)
        : QListView(parent),
          model_(new Model(this)),
          delegate_(new Delegate(this)),
          keyboard_(attachCardKeyboard(this, delegate_)) {
        setObjectName(objectName);
        setModel(model_);
        setItemDelegate(delegate_);
        styleCardListView(this);
    }

private:
    Model* model_;
    Delegate* delegate_;
    design::CardKeyboardFocus* keyboard_;
};

}  // namespace nuvra::reporting
