#include "apps/common/app_entry.h"

#include "apps/unified/unified_application.h"
#include "host/engine/engine.h"
#include "platform/common/error_text.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// A start that fails before the UI ends the program through the host.
QCoro::Task<> startApplication(QPointer<nuvra::engine::Engine> engine) {
    try {
        auto running = nuvra::runUnifiedApplication([engine](QWidget* root) {
            if (engine) engine->runApp(root);
        });
        co_await std::move(running);
    } catch (...) {
        if (engine) engine->reportEntryFailure(nuvra::errorText(std::current_exception()));
    }
}

}  // namespace

extern "C" int nuvra_app_main(int argc, const char* const* argv) {
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    // The UI binding: the host's application object and the engine we run in.
    auto* engine = nuvra::engine::Engine::running();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !engine) {
        return 1;
    }
    startApplication(engine);
    return 0;
}
