/*
 * Decides by effective user whether the web engine runs without its sandbox, and passes that on
 * through an environment variable the engine reads when it starts.
 */
#include "nuvra_documents/src/presentation/host/web_engine_sandbox.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <utility>

#if __has_include(<unistd.h>)
#include <unistd.h>
#define NUVRA_HAS_GETEUID 1
#endif

namespace nuvra::documents {

namespace {

Q_LOGGING_CATEGORY(lcSandbox, "nuvra.documents.host")

constexpr char kDisableSandbox[] = "QTWEBENGINE_DISABLE_SANDBOX";

}  // namespace

bool webEngineSandboxMustBeOff(unsigned effectiveUser) { return effectiveUser == 0; }

bool applyWebEngineSandboxRule(unsigned effectiveUser) {
    // Other users' environment is only read, so a sandbox switched off by hand stays off and is
    // reported as off.
    if (!webEngineSandboxMustBeOff(effectiveUser)) return qEnvironmentVariableIntValue(kDisableSandbox) != 0;
    static bool told = false;
    // An unset, "0" or non-numeric value reads as 0 and is replaced.
    if (qEnvironmentVariableIntValue(kDisableSandbox) == 0) qputenv(kDisableSandbox, "1");
    if (!std::exchange(told, true))
        qCWarning(lcSandbox) << "Running as root: the document studio's web engine runs without its sandbox";
    return true;
}

bool applyWebEngineSandboxRule() {
#ifdef NUVRA_HAS_GETEUID
    return applyWebEngineSandboxRule(static_cast<unsigned>(geteuid()));
#else
    // Without geteuid there is no root to detect; any non-zero user takes the ordinary path.
    return applyWebEngineSandboxRule(1U);
#endif
}

}  // namespace nuvra::documents
