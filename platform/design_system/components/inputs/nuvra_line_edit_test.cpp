/*
 * Checks that NuvraLineEdit answers Qt's question about taking a key ahead of shortcuts just as a
 * plain QLineEdit does, which serves as the reference instead of a fixed list of answers. Further
 * tests cover the standard key lookup by itself and real typing in an active window with competing
 * shortcuts.
 */
#include "platform/design_system/components/inputs/nuvra_line_edit.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// `name` only labels a failed comparison; the other fields go into the key event.
struct Key {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// Whether `edit` takes the key ahead of shortcuts.
bool takesAheadOfShortcuts(QLineEdit& edit, const Key& key) {
    QKeyEvent event(QEvent::ShortcutOverride, key.key, key.modifiers, key.text);
    // A new key event starts out accepted, so without this a box that leaves the event alone would
    // seem to take the key.
    event.ignore();
    QCoreApplication::sendEvent(&edit, &event);
    return event.isAccepted();
}

TEST(NuvraLineEdit, AnswersTheShortcutCheckAsQLineEditDoes) {
    const Key keys[] = {
        {"letter", Qt::Key_A, Qt::NoModifier, "a"},
        {"shifted letter", Qt::Key_A, Qt::ShiftModifier, "A"},
        {"keypad digit", Qt::Key_5, Qt::KeypadModifier, "5"},
        {"space", Qt::Key_Space, Qt::NoModifier, " "},
        {"hash", Qt::Key_NumberSign, Qt::ShiftModifier, "#"},
        {"copy", Qt::Key_C, Qt::ControlModifier, ""},
        {"paste", Qt::Key_V, Qt::ControlModifier, ""},
        {"undo", Qt::Key_Z, Qt::ControlModifier, ""},
        {"select all", Qt::Key_A, Qt::ControlModifier, ""},
        {"shift insert", Qt::Key_Insert, Qt::ShiftModifier, ""},
        {"delete", Qt::Key_Delete, Qt::NoModifier, ""},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, ""},
        {"home", Qt::Key_Home, Qt::NoModifier, ""},
        {"left", Qt::Key_Left, Qt::NoModifier, ""},
        {"shift end", Qt::Key_End, Qt::ShiftModifier, ""},
        {"escape", Qt::Key_Escape, Qt::NoModifier, ""},
        {"return", Qt::Key_Return, Qt::NoModifier, "\r"},
        {"f2", Qt::Key_F2, Qt::NoModifier, ""},
        {"control s", Qt::Key_S, Qt::ControlModifier, ""},
        {"alt letter", Qt::Key_F, Qt::AltModifier, ""},
        {"arabic letter", 0x0628, Qt::NoModifier, QString(QChar(0x0628))},
    };
    // Read-only boxes skip the short answer and go straight to QLineEdit, so both states are
    // compared.
    for (const bool readOnly : {false, true}) {
        QLineEdit plain;
        NuvraLineEdit edit;
        plain.setReadOnly(readOnly);
        edit.setReadOnly(readOnly);
        int taken = 0;
        for (const Key& key : keys) {
            const bool expected = takesAheadOfShortcuts(plain, key);
            EXPECT_EQ(takesAheadOfShortcuts(edit, key), expected) << key.name << (readOnly ? " read-only" : "");
            taken += expected;
        }
        // The table holds keys the box takes and keys it leaves to shortcuts.
        EXPECT_GT(taken, 0);
        // With 21 keys in the table, between 1 and 20 must be taken; a box giving one answer to
        // everything would make the comparison prove little.
        EXPECT_LT(taken, int(std::size(keys)));
    }
}

TEST(NuvraLineEdit, KnowsTheStandardKeyBindings) {
    const QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    const QKeyEvent letter(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    // The keypad flag is dropped before the lookup, so this key compares as plain Delete, a
    // standard binding.
    const QKeyEvent keypadDelete(QEvent::KeyPress, Qt::Key_Delete, Qt::KeypadModifier);
    EXPECT_EQ(isStandardKeyBinding(copy), copy.matches(QKeySequence::Copy));
    EXPECT_TRUE(isStandardKeyBinding(copy));
    EXPECT_FALSE(isStandardKeyBinding(letter));
    EXPECT_TRUE(isStandardKeyBinding(keypadDelete));
}

TEST(NuvraLineEdit, TypedKeysReachTheBoxAndShortcutsStillFire) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new NuvraLineEdit(&window);
    layout->addWidget(edit);
    // Competes with typing: the x in "#x1" must land in the box and leave this shortcut's count at
    // 0.
    auto* plainKey = new QShortcut(QKeySequence(Qt::Key_X), &window);
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &window);
    QSignalSpy plainFired(plainKey, &QShortcut::activated);
    QSignalSpy saveFired(save, &QShortcut::activated);
    window.show();
    window.activateWindow();
    // Window shortcuts fire only in the active window, so the test stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("#x1"));
    EXPECT_EQ(edit->text(), QStringLiteral("#x1"));
    EXPECT_EQ(plainFired.count(), 0);
    // Control is not a plain typing modifier, so QLineEdit decides; it leaves the key to the
    // shortcut and the text stays as it was.
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saveFired.count(), 1);
    EXPECT_EQ(edit->text(), QStringLiteral("#x1"));
    // A read-only box leaves even plain keys to shortcuts.
    edit->setReadOnly(true);
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(plainFired.count(), 1);
}

}  // namespace
}  // namespace nuvra::design
