#pragma once

// A call to the stand-in process as a signed-in demo account at the demo
// laboratory: the bearer token and the tenant, organization and facility headers.

#include "platform/common/json.h"
#include "sandbox/demo_seed.h"
#include "testing/run_task.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::sandbox::labtest {

// A status of 0 means that no HTTP status arrived, for example when the connection failed.
struct StandInAnswer {
    int status = 0;
    Json json;
};

inline StandInAnswer callLaboratory(QNetworkAccessManager& network, const QString& origin, const QString& token,
                                    const QByteArray& method, const QString& path, const Json& body = nullptr) {
    QNetworkRequest request(QUrl(origin + path));
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setRawHeader("X-Tenant-Id", demo::tenantId.toUtf8());
    request.setRawHeader("X-Organization-Id", demo::organizationId.toUtf8());
    request.setRawHeader("X-Facility-Id", demo::laboratoryFacilityId.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    // The caller owns the reply that Qt returns, so the pointer frees it on return. A null body is
    // sent as no bytes, not as the text "null".
    std::unique_ptr<QNetworkReply> reply(
        network.sendCustomRequest(request, method, body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump())));
    // EXPECT is used because ASSERT cannot return from a function with a result; after a timeout
    // the code below still runs.
    EXPECT_TRUE(nuvra::testing::waitUntil([&] { return reply->isFinished(); }, std::chrono::seconds(30)));
    const QByteArray bytes = reply->readAll();
    // Parsing with exceptions off turns an empty or non-JSON body into a discarded value instead
    // of throwing.
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false)};
}

}  // namespace nuvra::sandbox::labtest
