#include "apps/common/app_entry.h"

#include "host/engine/engine.h"

#include <QApplication>
#include <QWidget>

extern "C" int nuvra_app_main(int argc, const char* const* argv) {
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    // The UI binding: the host's application object and the engine we run in.
    auto* engine = nuvra::engine::Engine::running();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || !engine) {
        return 1;
    }
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("nuvra_root_view"));
    engine->runApp(root);
    return 0;
}
