/*
 * Builds the attachment download call, with the encoded id between the root and "download/": "f?1"
 * gives ".../f%3F1/download/".
 */
#include "platform/network/endpoints/file_endpoints.h"

#include "platform/network/endpoints/reporting_endpoint_paths.h"

namespace nuvra::FileEndpoints {

EndpointDescriptor download(const QString& fileUuid) {
    return reporting_paths::call(
        reporting_paths::under(QStringLiteral("/api/v1/files/attachments/"), fileUuid, QStringLiteral("download/")),
        HttpMethod::get);
}

}  // namespace nuvra::FileEndpoints
