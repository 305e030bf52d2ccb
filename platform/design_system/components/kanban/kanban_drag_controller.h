#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QLabel;

namespace nuvra::design {

// Turns a press, moves and a release on a card into a drag, without QDrag's
// nested event loop: while a press is pending it watches the application's
// mouse events. The feedback is a translucent grab of the card that follows
// the pointer where it was grabbed.
class KanbanDragController : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(QWidget* card)> started;
        std::function<void(QPoint global)> moved;
        std::function<void(QPoint global)> dropped;  // released after a drag
        std::function<void()> cancelled;             // Escape
    };
    explicit KanbanDragController(Callbacks callbacks, QObject* parent = nullptr);
    ~KanbanDragController() override;

    // Makes `card` draggable.
    void watch(QWidget* card);
    bool isDragging() const { return dragging_; }
    QLabel* feedback() const { return feedback_; }

    static constexpr double kFeedbackOpacity = 0.92;
    static constexpr int kFeedbackMaxWidth = 286;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin();
    void finish();

    Callbacks callbacks_;
    QPointer<QWidget> card_;
    QPoint pressGlobal_;
    QPoint grabOffset_;
    bool pending_ = false;
    bool dragging_ = false;
    QLabel* feedback_ = nullptr;
};

}  // namespace nuvra::design
