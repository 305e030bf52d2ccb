/*
 * Keeps a plain-text input as tall as its wrapped text and turns a bare Enter into a signal. Text
 * changes and resizes both lead to the same height calculation, which counts laid-out lines,
 * clamps the count and fixes the widget's height. A change of layout direction only rewrites the
 * document's default text option, and the constructor runs both steps once so the field starts out
 * consistent.
 */
#include "platform/tasks/screens/task_detail/task_composer_field.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace nuvra {

namespace {

constexpr int kMinLines = 1;
constexpr int kMaxLines = 5;

int visualLines(const QTextDocument& document) {
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block that has no laid-out lines yet counts as one, so an empty field still gets a
        // row.
        const QTextLayout* layout = block.layout();
        lines += layout != nullptr && layout->lineCount() > 0 ? layout->lineCount() : 1;
    }
    return lines;
}

}  // namespace

TaskComposerField::TaskComposerField(QWidget* parent) : QPlainTextEdit(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QPlainTextEdit::textChanged, this, &TaskComposerField::fitHeight);
    followLayoutDirection();
    fitHeight();
}

void TaskComposerField::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Shift is the only modifier tested, so Ctrl+Enter submits too. Returning early keeps the line
    // break out of the text.
    if (enter && !(event->modifiers() & Qt::ShiftModifier)) {
        event->accept();
        emit submitted();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TaskComposerField::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) followLayoutDirection();
}

// Lines start on the reading side of the window; the plain-text layout does
// not mirror a leading alignment by itself.
void TaskComposerField::followLayoutDirection() {
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(layoutDirection());
    // AlignAbsolute stops Qt from swapping left and right once more for right-to-left text.
    option.setAlignment(Qt::AlignAbsolute | (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    document()->setDefaultTextOption(option);
}

void TaskComposerField::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    fitHeight();
}

void TaskComposerField::fitHeight() {
    shownLines_ = std::clamp(visualLines(*document()), kMinLines, kMaxLines);
    const QMargins margins = contentsMargins();
    const int height = shownLines_ * fontMetrics().lineSpacing() + 2 * static_cast<int>(document()->documentMargin()) +
                       margins.top() + margins.bottom() + 2 * frameWidth();
    // Setting the height triggers resizeEvent, which calls this method again; the comparison ends
    // that loop.
    if (height != this->height()) setFixedHeight(height);
    // Counts without the clamp: with seven lines shownLines_ is 5, but 7 > 5 allows the scroll
    // bar.
    setVerticalScrollBarPolicy(visualLines(*document()) > kMaxLines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

}  // namespace nuvra
