/*
 * Writes values into single-line and multi-line editors with the editor's signals blocked, so that
 * its listeners do not take the change for typing. One pair of functions keeps the selection where
 * it can, the other puts the caret at the start.
 */
#include "platform/dynamic_builder/presentation/text_sync.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

namespace nuvra::dynamic_builder {

void syncIfChanged(QLineEdit* editor, const QString& value) {
    if (editor->text() == value) return;
    const int position = editor->cursorPosition();
    const int start = editor->hasSelectedText() ? editor->selectionStart() : position;
    const int end = editor->hasSelectedText() ? editor->selectionEnd() : position;
    // The caret may sit at either end of the selection, and the anchor is the other end. With 2 to
    // 5 selected and the caret at 2, the anchor is 5 and the later move is 2 - 5 = -3, which
    // selects backwards.
    const int anchor = position == start ? end : start;
    const QSignalBlocker block(editor);
    editor->setText(value);
    if (start <= value.size() && end <= value.size()) {
        editor->setCursorPosition(anchor);
        editor->cursorForward(true, position - anchor);
    }
}

void syncIfChanged(QPlainTextEdit* editor, const QString& value) {
    if (editor->toPlainText() == value) return;
    const QTextCursor before = editor->textCursor();
    const int anchor = before.anchor();
    const int position = before.position();
    const QSignalBlocker block(editor);
    editor->setPlainText(value);
    if (anchor <= value.size() && position <= value.size()) {
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(anchor);
        // Moving with KeepAnchor after placing the anchor restores the direction of the selection
        // as well as its extent.
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
    }
}

void replaceText(QLineEdit* editor, const QString& value) {
    const QSignalBlocker block(editor);
    editor->setText(value);
    editor->setCursorPosition(0);
}

void replaceText(QPlainTextEdit* editor, const QString& value) {
    const QSignalBlocker block(editor);
    editor->setPlainText(value);
    editor->moveCursor(QTextCursor::Start);
}

}  // namespace nuvra::dynamic_builder
