/*
 * Cuts the field back to its first maxLength characters after a change that exceeds them, then
 * restores the cursor.
 */
#include "platform/reporting/document_studio/binding/presentation/studio_text_field_limits.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace nuvra::reporting {

void limitPlainTextLength(QPlainTextEdit* edit, int maxLength) {
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, maxLength] {
        const QString text = edit->toPlainText();
        // setPlainText fires textChanged again; the nested call stops here because the text now
        // fits.
        if (text.size() <= maxLength) return;
        const int position = std::min(edit->textCursor().position(), maxLength);
        edit->setPlainText(text.left(maxLength));
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(position);
        edit->setTextCursor(cursor);
    });
}

}  // namespace nuvra::reporting
