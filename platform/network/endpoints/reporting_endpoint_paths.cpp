/*
 * Gives the reporting and file calls their shared pieces: under() joins a base, an encoded id and
 * a tail, and call() makes the descriptor.
 */
#include "platform/network/endpoints/reporting_endpoint_paths.h"

#include "platform/common/api_path.h"
#include "platform/network/endpoints/endpoint_template.h"

namespace nuvra::reporting_paths {

EndpointDescriptor call(QString path, HttpMethod method) { return endpointAt(std::move(path), method); }

QString under(const QString& base, const QString& id, const QString& tail) { return base + ApiPath::segment(id) + u'/' + tail; }

}  // namespace nuvra::reporting_paths
