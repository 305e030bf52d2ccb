#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <QPoint>

class QTimer;

namespace nuvra {

class TaskCommentDelegate;

// Whether a press that travelled `travelX` across in all and ended with the
// pointer's last stretch `dx` across and `dy` down in `ms` milliseconds is a
// horizontal swipe that selects: past the drag slop, more across than down,
// ending faster than 250 logical pixels per second.
bool isSelectingSwipe(int travelX, int dx, int dy, qint64 ms);

// The conversation's message list: turns presses on the painted bubbles into
// taps, long presses, link and play requests.
class TaskCommentListView : public QListView {
    Q_OBJECT
public:
    explicit TaskCommentListView(QWidget* parent = nullptr);

    TaskCommentDelegate* bubbles() const { return delegate_; }

signals:
    void tapped(const QModelIndex& index);
    // A long press, a quick horizontal swipe or a context-menu request.
    void held(const QModelIndex& index);
    void linkActivated(const QString& address);
    void voicePressed(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TaskCommentDelegate* delegate_;
    QTimer* holdTimer_;
    QPersistentModelIndex pressed_;
    bool heldFired_ = false;
    // Where and when the pointer was before its latest move while pressed.
    QPoint pressPoint_, lastPoint_, previousPoint_;
    qint64 lastTime_ = 0, previousTime_ = 0;
};

}  // namespace nuvra
