#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace nuvra {

// A module engine's entry, known by its code ("laboratory", "education").
class EngineLauncherAdapter {
public:
    virtual ~EngineLauncherAdapter() = default;
    virtual QString engineCode() const = 0;
};

// Records which module engines are present; one adapter per engine code.
class EngineRuntimeRegistry {
public:
    // Replaces an earlier adapter of the same code.
    static void registerAdapter(std::shared_ptr<EngineLauncherAdapter> adapter);
    // The registered engine codes, in order of first registration.
    static QStringList registeredEngineCodes();

    // Tests only: forgets every adapter.
    static void resetForTesting();
};

}  // namespace nuvra
