#pragma once

#include "platform/common/json.h"
#include "platform/network/platform_api_client.h"
#include "platform/network/query_parameters.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra {

// A decoded answer of a direct call.
struct RawAnswer {
    int status = 0;
    Json body;
};

// Sends through the client's HTTP transport (base address, headers and
// interceptors) and reads the decoded body without the envelope. A status
// outside 200-299 or a transport failure throws HttpException, whose text
// names the status.
QCoro::Task<RawAnswer> sendRaw(PlatformApiClient client, QString method, QString path, std::optional<Json> body = std::nullopt,
                               QueryParameters query = {});

// The answer's "data" member, or nullptr when the body is no object or has none.
const Json* answerData(const Json& body);

namespace security_query {
// Whether an optional filter was given: present and not empty.
inline bool given(const std::optional<QString>& value) { return value && !value->isEmpty(); }

// One page of a facility registry's list: page and page_size, then the
// facility, the role (sent as `roleKey`), the status and the search where given.
QueryParameters facilityListQuery(qint64 page, qint64 pageSize, const std::optional<QString>& facilityId, const char* roleKey,
                                  const std::optional<QString>& roleCode, const std::optional<QString>& status,
                                  const QString& search);
}  // namespace security_query

}  // namespace nuvra
