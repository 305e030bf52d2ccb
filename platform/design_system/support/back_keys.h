#pragma once

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace nuvra::design {

// The keys that mean "back" everywhere: Escape and the back key without
// modifiers, and Alt+Left.
bool isBackKey(const QKeyEvent* key);
// The mouse's back button, as released.
bool isBackButton(const QMouseEvent* mouse);

// An overlay inside a window (a panel over the screen) that a back key
// closes before anything under it moves; it closes through its invokable
// `dismiss()`.
void markClosesOnBack(QWidget* overlay);
// Dismisses the last shown such overlay in `window`; false when none is open.
bool dismissTopBackOverlay(QWidget* window);

}  // namespace nuvra::design
