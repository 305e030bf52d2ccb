#pragma once

#include <QPlainTextEdit>

namespace nuvra {

// The composer's message field: multi-line text that grows from one to five
// lines. Enter submits; Shift+Enter breaks the line. It has no context menu of
// its own, so a right click reaches the conversation's drop zone.
class TaskComposerField : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TaskComposerField(QWidget* parent = nullptr);

    int shownLines() const { return shownLines_; }

signals:
    void submitted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();
    void followLayoutDirection();

    int shownLines_ = 1;
};

}  // namespace nuvra
