#pragma once

class QPlainTextEdit;

namespace nuvra::reporting {

// Keeps a multi-line field at most `maxLength` characters, as a line edit's
// maxLength does: further typing and pasting stop at the limit.
void limitPlainTextLength(QPlainTextEdit* edit, int maxLength);

}  // namespace nuvra::reporting
