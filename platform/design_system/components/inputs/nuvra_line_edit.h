#pragma once

#include <QLineEdit>

class QKeyEvent;

namespace nuvra::design {

// Whether `event`'s key, as QKeyEvent::matches compares it, is one of the
// platform's standard key sequences (copy, undo, word moves...).
bool isStandardKeyBinding(const QKeyEvent& event);

// The design system's one-line text box. Before each typed key Qt asks the
// box whether it takes the key ahead of shortcuts, and QLineEdit answers by
// building the platform's key lists for some twenty standard keys. For a key
// that is bound to none of them the answer is known without those lists:
// an editable box takes any plain, shifted or keypad key below Escape.
class NuvraLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* event) override;
};

}  // namespace nuvra::design
