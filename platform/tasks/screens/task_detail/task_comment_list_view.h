#pragma once

#include <QListView>
#include <QPersistentModelIndex>

class QTimer;

namespace nuvra {

class TaskCommentDelegate;

// The conversation's message list: turns presses on the painted bubbles into
// taps, long presses, link and play requests.
class TaskCommentListView : public QListView {
    Q_OBJECT
public:
    explicit TaskCommentListView(QWidget* parent = nullptr);

    TaskCommentDelegate* bubbles() const { return delegate_; }

signals:
    void tapped(const QModelIndex& index);
    // A long press or a context-menu request.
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
};

}  // namespace nuvra
