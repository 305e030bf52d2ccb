#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace nuvra::dynamic_builder {

// Brings an editor's text in line with `value` without reporting an edit:
// nothing when equal; else the text is replaced and the selection put back
// when it still fits (else it stays as the replacement left it).
void syncIfChanged(QLineEdit* editor, const QString& value);
void syncIfChanged(QPlainTextEdit* editor, const QString& value);

// Replaces the text outright, caret and selection reset.
void replaceText(QLineEdit* editor, const QString& value);
void replaceText(QPlainTextEdit* editor, const QString& value);

}  // namespace nuvra::dynamic_builder
