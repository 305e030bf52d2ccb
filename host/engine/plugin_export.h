#pragma once

#include <QtGlobal>

// Each plugin library defines NUVRA_PLUGIN_BUILD for itself only, so its
// register function is exported there and imported by the host.
#if defined(NUVRA_PLUGIN_BUILD)
#define NUVRA_PLUGIN_EXPORT Q_DECL_EXPORT
#else
#define NUVRA_PLUGIN_EXPORT Q_DECL_IMPORT
#endif
