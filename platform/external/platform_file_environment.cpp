/*
 * Holds one process-wide set of platform services in an optional that starts empty. Reading it
 * fills the optional with the desktop's services, setting it replaces the value, and a reset
 * empties it, so the next read builds the desktop set again.
 */
#include "platform/external/platform_file_environment.h"

#include "platform/common/private_temp.h"
#include "platform/common/ui/desktop_external_opener.h"
#include "platform/common/ui/widget_file_dialog_service.h"

#include <QStandardPaths>

#include <optional>

namespace nuvra {

namespace {
// As a function-local static it is built on first call, whatever order other files' statics start
// in.
std::optional<PlatformFileEnvironment>& holder() {
    static std::optional<PlatformFileEnvironment> environment;
    return environment;
}
}  // namespace

PlatformFileEnvironment PlatformFileEnvironment::desktop() {
    PlatformFileEnvironment environment;
    environment.saveDialog = std::make_shared<WidgetFileDialogService>();
    environment.opener = std::make_shared<DesktopExternalOpener>();
    environment.downloadsFolder = [] { return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation); };
    environment.documentsFolder = [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); };
    environment.privateFolder = [] { return privateTempFolder(); };
    return environment;
}

// The reference points into the holder: setCurrent changes what it shows and resetForTesting ends
// the object it names.
PlatformFileEnvironment& PlatformFileEnvironment::current() {
    auto& environment = holder();
    if (!environment) environment = desktop();
    return *environment;
}

void PlatformFileEnvironment::setCurrent(PlatformFileEnvironment environment) { holder() = std::move(environment); }

void PlatformFileEnvironment::resetForTesting() { holder().reset(); }

}  // namespace nuvra
