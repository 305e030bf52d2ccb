#pragma once

class QThread;

namespace nuvra::theme {

// Reads the installed fonts (fontconfig's set and Qt's family list) on a
// worker thread, so the first text the UI lays out no longer waits for it
// on the GUI thread. Qt's font database is shared by all threads; the
// fonts each widget resolves are the same as without the warm-up.
// Returns the started thread, or nullptr when one was started before or
// there is no QGuiApplication. The thread is waited for before the
// application quits.
QThread* startFontDatabaseWarmup();

}  // namespace nuvra::theme
