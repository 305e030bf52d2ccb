/*
 * Exports the marked symbols while the engine library is built and imports them elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(NUVRA_UI_ENGINE_BUILD)
#define NUVRA_ENGINE_EXPORT Q_DECL_EXPORT
#else
#define NUVRA_ENGINE_EXPORT Q_DECL_IMPORT
#endif
