#pragma once

#include <QtGlobal>

// The application's default entry, called by the engine with the host's
// command-line arguments (which this application does not use).
extern "C" Q_DECL_EXPORT int nuvra_app_main(int argc, const char* const* argv);
