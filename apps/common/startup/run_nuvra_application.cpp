/*
 * Runs the start-up steps one after another: the plain ones first, then three storage restores and
 * the boot preference, each waited for at most kStorageLimit, then the root view and the push
 * bootstrap. A step function that is empty is skipped, and a failed or late boot preference leaves
 * the appearance at its defaults. Asynchronous steps go through runOwned, whose copy of the step
 * lets an operation that outlasts its wait, or the runner itself, carry on.
 */
#include "apps/common/startup/run_nuvra_application.h"

#include "apps/common/startup/application_identity.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/logging/nuvra_logger.h"

namespace nuvra {

namespace {

// Runs a step with its own copy of the step function, which a coroutine
// lambda's captures live in, for as long as the operation runs.
template <typename T>
QCoro::Task<T> runOwned(std::shared_ptr<std::function<QCoro::Task<T>()>> step) {
    auto running = (*step)();
    co_return co_await std::move(running);
}

template <>
QCoro::Task<> runOwned(std::shared_ptr<std::function<QCoro::Task<>()>> step) {
    auto running = (*step)();
    co_await std::move(running);
}

// An expired wait is not an error: the restore carries on in the background.
QCoro::Task<> waitBounded(const std::function<QCoro::Task<>()>& step, Clock& clock) {
    if (!step) co_return;
    // A QCoro task starts when it is called, so the step runs to its first suspension before
    // withTimeout is even entered; the limit bounds what comes after that.
    auto waiting =
        withTimeout(runOwned(std::make_shared<std::function<QCoro::Task<>()>>(step)), StartupSteps::kStorageLimit, clock);
    co_await std::move(waiting);
}

}  // namespace

QCoro::Task<> runNuvraApplication(ApplicationDescription application, ScaffoldBuilder builder, StartupSteps steps) {
    Clock& clock = steps.clock ? *steps.clock : SystemClock::instance();
    if (steps.bindUiToolkit) steps.bindUiToolkit();
    if (steps.prepareLanguage) steps.prepareLanguage();
    ApplicationIdentity::recordCode(application.code);
    // An exception here leaves the coroutine, so no later step runs and no view is built.
    if (steps.bootstrap) steps.bootstrap();
    if (steps.installErrorHandlers) steps.installErrorHandlers();
    NuvraLogger::info(QStringLiteral("Starting %1 (code: %2)").arg(application.title, application.code));

    // One after another, so the waits add up: three stuck restores take 3 x 5 = 15 s, and a stuck
    // boot preference makes that 20 s before the view is built.
    for (const auto* step : {&steps.initializeRoutingStorage, &steps.initializeLocalizationStorage, &steps.initializeSyncQueue}) {
        auto waiting = waitBounded(*step, clock);
        co_await std::move(waiting);
    }
    if (steps.persistRecentLookups) steps.persistRecentLookups();

    ScaffoldInitialAppearance appearance;
    if (steps.loadBootPreference) {
        // Stands unless the load throws: an expired wait gives an empty optional and no exception.
        QString failure = QStringLiteral("timed out");
        std::optional<theme::UserAppearancePreference> preference;
        try {
            auto loading = withTimeout(runOwned(std::make_shared<std::function<QCoro::Task<theme::UserAppearancePreference>()>>(
                                           steps.loadBootPreference)),
                                       StartupSteps::kStorageLimit, clock);
            preference = co_await std::move(loading);
        } catch (...) {
            failure = errorText(std::current_exception());
        }
        if (preference) {
            appearance.initialFontFamily = preference->fontFamily;
            appearance.initialFontScale = preference->fontScale;
            appearance.initialUserPreference = std::move(preference);
        } else {
            NuvraLogger::warning(QString::fromLatin1(kBootPreferenceWarning) + failure);
        }
    }

    QWidget* root = builder(appearance);
    if (steps.startUi) steps.startUi(root);
    if (steps.initializePush) {
        fireAndForget(runOwned(std::make_shared<std::function<QCoro::Task<>()>>(steps.initializePush)),
                      QStringLiteral("push bootstrap"));
    }
}

}  // namespace nuvra
