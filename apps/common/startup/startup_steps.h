#pragma once

#include "platform/theme/appearance/user_appearance_preference.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

class QWidget;

namespace nuvra {

class Clock;
class PreferenceStore;

// What the runner does at each start-up step; production fills every one,
// tests replace those they look at. An empty step is skipped.
struct StartupSteps {
    static constexpr std::chrono::seconds kStorageLimit{5};

    Clock* clock = nullptr;  // the system clock when none
    // Binds the UI toolkit to the host: its light or dark setting and the
    // translations of Qt's own controls, before any view is made.
    std::function<void()> bindUiToolkit;
    // Starts reading the stored language's texts, which the localization
    // storage step then awaits, while the steps before it run.
    std::function<void()> prepareLanguage;
    std::function<void()> bootstrap;
    std::function<void()> installErrorHandlers;
    std::function<QCoro::Task<>()> initializeRoutingStorage;
    std::function<QCoro::Task<>()> initializeLocalizationStorage;
    std::function<QCoro::Task<>()> initializeSyncQueue;
    std::function<void()> persistRecentLookups;
    std::function<QCoro::Task<theme::UserAppearancePreference>()> loadBootPreference;
    // Puts the root view on screen; the engine takes it over.
    std::function<void(QWidget*)> startUi;
    std::function<QCoro::Task<>()> initializePush;
};

// The real services, all over the one preference store of the process;
// steps of modules built later run their hooks (StartupHooks).
StartupSteps productionStartupSteps(std::shared_ptr<PreferenceStore> preferences, std::function<void(QWidget*)> startUi);

}  // namespace nuvra
