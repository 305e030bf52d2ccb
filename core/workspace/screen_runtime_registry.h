#pragma once

#include "core/workspace/screen_contract.h"

#include <QStringList>

#include <optional>

namespace nuvra {

// Process-wide registry of screens by code, in order of first registration.
class ScreenRuntimeRegistry {
public:
    // Adds the screen; a second registration with the same title key is
    // ignored (the first builder stays); another title key throws ArgumentError.
    static void registerScreen(const ScreenContract& contract);
    static bool isScreenRegistered(const QString& code);
    static std::optional<ScreenContract> screen(const QString& code);
    // The registered codes, in order of first registration.
    static QStringList codes();

    // The registered screen's view, or a page saying the code is unknown.
    // A widget: defined in core/workspace/widgets (nuvra_core_workspace_widgets).
    static QWidget* buildScreenWidget(QWidget* parent, const QString& code);

    // Tests only: forgets every registration.
    static void resetForTesting();
};

}  // namespace nuvra
