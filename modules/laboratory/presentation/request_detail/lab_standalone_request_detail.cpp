/*
 * Registers the handler that opens a request by its uuid on a pushed page, so it has to run before
 * a screen asks for such an opening.
 */
#include "modules/laboratory/presentation/request_detail/lab_standalone_request_detail.h"

#include "modules/laboratory/presentation/request_detail/lab_request_detail_screen_loader.h"
#include "modules/laboratory/presentation/shell/state/lab_request_opener.h"
#include "platform/common/async.h"
#include "platform/routing/service/platform_routing_service.h"

namespace nuvra::lab {

void installStandaloneRequestDetail() {
    setLabStandaloneRequestOpener([](QWidget* origin, const QString& requestUuid) {
        LabRequestDetailLoaderInputs inputs;
        inputs.requestUuid = requestUuid;
        auto* page = new LabRequestDetailScreenLoader(std::move(inputs));
        // The handler returns at once and does not wait for the pushed page's task.
        fireAndForget(PlatformRoutingService::pushPage(origin, page), QStringLiteral("request detail page"));
    });
}

}  // namespace nuvra::lab
