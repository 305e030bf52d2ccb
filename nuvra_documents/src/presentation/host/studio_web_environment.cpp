/*
 * Decides from the environment and Qt's platform name whether studio web views may start.
 */
#include "nuvra_documents/src/presentation/host/studio_web_environment.h"

#include <QGuiApplication>

namespace nuvra::documents {

// An empty NUVRA_TEST_RUN counts as unset, but "0" counts as a test run.
bool studioWebViewsEnabled() {
    return qEnvironmentVariableIsEmpty("NUVRA_TEST_RUN") && QGuiApplication::platformName() != QLatin1String("offscreen");
}

}  // namespace nuvra::documents
