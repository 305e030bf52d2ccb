#pragma once

#include "platform/design_system/components/kanban/kanban_layout.h"

#include <QColor>
#include <QFrame>

class QGraphicsOpacityEffect;
class QLabel;
class QVariantAnimation;
class QVBoxLayout;

namespace nuvra::design {

class IconView;

struct KanbanColumnLook {
    QString id, title, icon;
    QColor color;
    int itemCount = 0;
    QString emptyText;
    QString notAllowedText;
};

// One status column: header with icon, title, drop hint and count pill, then
// the cards (or the empty text).
class KanbanColumnView : public QFrame {
    Q_OBJECT
public:
    explicit KanbanColumnView(KanbanColumnLook look, QWidget* parent = nullptr);
    void addCard(QWidget* card);
    void setState(const kanban::ColumnState& state);
    const kanban::ColumnState& state() const { return state_; }
    const QString& columnId() const { return look_.id; }
    // The column's opacity (0.55 when blocked), as animated.
    double opacity() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KanbanColumnLook look_;
    kanban::ColumnState state_;
    IconView* lock_ = nullptr;
    IconView* allowedIcon_ = nullptr;
    QVBoxLayout* cards_ = nullptr;
    QGraphicsOpacityEffect* fade_ = nullptr;
    QVariantAnimation* fadeAnimation_ = nullptr;
};

}  // namespace nuvra::design
