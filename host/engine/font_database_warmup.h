#pragma once

#include "host/engine/engine_export.h"

class QThread;

namespace nuvra::engine {

// Reads the installed fonts (fontconfig's set and Qt's family list) on a
// worker thread while the application library loads, so the first text the
// application lays out does not wait for them on the GUI thread. Qt's font
// database is shared by all threads: every font resolves as without it.
// Returns the started thread, or nullptr when there is no QGuiApplication.
// The thread is waited for before the application object is destroyed.
NUVRA_ENGINE_EXPORT QThread* startFontDatabaseReader();

// startFontDatabaseReader() once per process; nullptr on later calls.
NUVRA_ENGINE_EXPORT QThread* startFontDatabaseWarmup();

}  // namespace nuvra::engine
