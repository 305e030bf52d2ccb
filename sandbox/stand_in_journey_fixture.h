#pragma once

// Journeys against the stand-in program run as its own process with its demo
// data: calls as the demo accounts, one at a time, with the scope headers the
// client sends.

#include "platform/common/json.h"
#include "sandbox/demo_seed.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace nuvra::sandbox {

namespace journey {
inline const QString adminEmail = QStringLiteral("admin@demo.nuvra.local");
inline const QString rolesPath = QStringLiteral("/api/v1/organizations/security-roles/");
inline const QString assignmentsPath = QStringLiteral("/api/v1/identity/role-assignments/");
}  // namespace journey

struct JourneyAnswer {
    int status = 0;
    Json json;
    // The answer's "data" when it has one, else the answer itself.
    const Json& data() const { return json.is_object() && json.contains("data") ? json["data"] : json; }
};

class StandInJourneyFixture : public nuvra::testing::StandInProcessFixture {
protected:
    explicit StandInJourneyFixture(const char* passwordWord) : StandInProcessFixture(passwordWord) {}

    // The account's access token, signed in once.
    QString tokenOf(const QString& email) {
        if (!tokens.contains(email)) tokens.insert(email, standIn.signIn(email, password));
        return tokens.value(email);
    }

    // `facility` empty: no facility header; the demo tenant and organization otherwise unless `organization` says.
    JourneyAnswer call(const QString& token, const QByteArray& method, const QString& path, const Json& body = nullptr,
                       const QString& facility = demo::laboratoryFacilityId, const QString& organization = demo::organizationId) {
        QNetworkRequest request(QUrl(standIn.origin() + path));
        if (!token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        if (!organization.isEmpty()) request.setRawHeader("X-Organization-Id", organization.toUtf8());
        if (!facility.isEmpty()) request.setRawHeader("X-Facility-Id", facility.toUtf8());
        for (auto header = extraHeaders.cbegin(); header != extraHeaders.cend(); ++header)
            request.setRawHeader(header.key(), header.value());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        const QByteArray sent = body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump());
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, sent));
        EXPECT_TRUE(nuvra::testing::waitUntil([&] { return reply->isFinished(); }, std::chrono::seconds(30)))
            << path.toStdString();
        const QByteArray answer = reply->readAll();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                Json::parse(answer.constBegin(), answer.constEnd(), nullptr, false)};
    }

    JourneyAnswer as(const QString& email, const QByteArray& method, const QString& path, const Json& body = nullptr,
                     const QString& facility = demo::laboratoryFacilityId) {
        return call(tokenOf(email), method, path, body, facility);
    }

    // The id of the organization's role of that code.
    QString roleId(const QString& code) {
        const JourneyAnswer found = as(journey::adminEmail, "GET",
                                       journey::rolesPath + QStringLiteral("?search=") + code + QStringLiteral("&page_size=100"));
        for (const Json& role : found.data()["results"]) {
            if (readString(role, "code") == code) return readString(role, "id");
        }
        ADD_FAILURE() << "no role " << code.toStdString();
        return {};
    }

    // A custom role made by admin@ carrying `rights`.
    QString customRole(const QString& code, const QStringList& rights) {
        const JourneyAnswer made = as(journey::adminEmail, "POST", journey::rolesPath,
                                      Json{{"role_code", code.toStdString()}, {"name", code.toStdString()}});
        EXPECT_EQ(made.status, 201) << made.json.dump();
        const QString id = readString(made.data(), "id");
        Json keys = Json::array();
        for (const QString& right : rights) keys.push_back(right.toStdString());
        const JourneyAnswer granted = as(journey::adminEmail, "POST", journey::rolesPath + id + QStringLiteral("/permissions/"),
                                         Json{{"granted_keys", keys}});
        EXPECT_EQ(granted.status, 200) << granted.json.dump();
        return id;
    }

    // `email` gives the role at the scope.
    JourneyAnswer assign(const QString& email, const QString& userId, const QString& role, const char* scopeType,
                         const QString& scopeId) {
        return as(email, "POST", journey::assignmentsPath,
                  Json{{"user_id", userId.toStdString()},
                       {"role_id", role.toStdString()},
                       {"scope_type", scopeType},
                       {"scope_id", scopeId.toStdString()}});
    }

    // The person's role assignments as admin@ lists them.
    std::vector<Json> holdingsOf(const QString& userId) {
        const JourneyAnswer listed =
            as(journey::adminEmail, "GET", journey::assignmentsPath + QStringLiteral("?user_id=") + userId);
        EXPECT_EQ(listed.status, 200);
        return std::vector<Json>(listed.json["results"].begin(), listed.json["results"].end());
    }

    // The screen's entry of the person's access preview at the laboratory, as admin@ reads it.
    Json previewOf(const QString& userId, const char* screen) {
        const JourneyAnswer preview =
            as(journey::adminEmail, "GET",
               QStringLiteral("/api/v1/organizations/ui-access-rules/preview/?person_id=%1&facility_id=%2")
                   .arg(userId, demo::laboratoryFacilityId));
        EXPECT_EQ(preview.status, 200) << preview.json.dump();
        return preview.data()["screens"][screen];
    }

    QHash<QByteArray, QByteArray> extraHeaders;

private:
    QNetworkAccessManager network;
    QHash<QString, QString> tokens;
};

}  // namespace nuvra::sandbox
