#include "platform/design_system/components/inputs/nuvra_line_edit.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QSet>

namespace nuvra::design {

namespace {

// The combination QKeyEvent::matches looks up: keypad and group switch do not count.
int comparedCombination(const QKeyEvent& event) {
    return int((event.modifiers() | Qt::KeyboardModifiers(event.key())) & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier));
}

// Every single-key sequence of every standard key on this platform; the
// platform's keyboard scheme does not change while the program runs.
const QSet<int>& standardCombinations() {
    static const QSet<int> combinations = [] {
        QSet<int> all;
        for (int key = QKeySequence::UnknownKey + 1; key <= QKeySequence::Cancel; ++key) {
            const QList<QKeySequence> bindings = QKeySequence::keyBindings(QKeySequence::StandardKey(key));
            for (const QKeySequence& sequence : bindings)
                if (sequence.count() == 1) all.insert(sequence[0].toCombined());
        }
        return all;
    }();
    return combinations;
}

bool isPlainTypedKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier || modifiers == Qt::KeypadModifier) &&
           event.key() < Qt::Key_Escape;
}

}  // namespace

bool isStandardKeyBinding(const QKeyEvent& event) { return standardCombinations().contains(comparedCombination(event)); }

bool NuvraLineEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && !isReadOnly()) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // What QLineEdit answers for such a key, without asking for the key lists.
        if (isPlainTypedKey(key) && !isStandardKeyBinding(key)) {
            event->accept();
            return QWidget::event(event);
        }
    }
    return QLineEdit::event(event);
}

}  // namespace nuvra::design
