/*
 * Sends a request's uuid to the shell state found around the origin widget, or failing that to one
 * replaceable opener shared by the whole process.
 */
#include "modules/laboratory/presentation/shell/state/lab_request_opener.h"

#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"

#include <QVariantMap>

namespace nuvra::lab {
namespace {

// Built on first use, so installing an opener does not depend on static initialisation order.
LabStandaloneRequestOpener& standalone() {
    static LabStandaloneRequestOpener opener;
    return opener;
}

}  // namespace

void openLabRequestDetail(QWidget* origin, const QString& requestUuid) {
    const QString uuid = requestUuid.trimmed();
    // Trimming comes first, so a uuid of spaces stops here.
    if (uuid.isEmpty()) return;
    if (LabShellState* shell = LabShellScope::of(origin)) {
        shell->navigateTo(QStringLiteral("lab.requests.detail"), QVariantMap{{QStringLiteral("requestUuid"), uuid}});
        return;
    }
    if (standalone()) standalone()(origin, uuid);
}

void setLabStandaloneRequestOpener(LabStandaloneRequestOpener opener) { standalone() = std::move(opener); }

}  // namespace nuvra::lab
