#pragma once

#include "platform/common/json.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace nuvra::testing {

// A JSON file under testing/fixtures/ of the source tree; fails the test and
// gives null when it is missing or not JSON.
inline Json readFixtureJson(const QString& pathUnderFixtures) {
    const QString root = qEnvironmentVariable("NUVRA_SOURCE_DIR", QDir::currentPath());
    QFile file(root + QStringLiteral("/testing/fixtures/") + pathUnderFixtures);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "fixture missing: " << file.fileName().toStdString();
        return nullptr;
    }
    auto json = parseJson(file.readAll());
    if (!json) {
        ADD_FAILURE() << "fixture is not JSON: " << file.fileName().toStdString();
        return nullptr;
    }
    return *json;
}

// `base` with the top-level keys of row["set"] put in and those listed in
// row["remove"] taken out: how the fixtures describe variants of one payload.
inline Json patchedJson(const Json& base, const Json& row) {
    Json payload = base;
    if (row.contains("set")) {
        for (const auto& [key, value] : row.at("set").items()) payload[key] = value;
    }
    if (row.contains("remove")) {
        for (const Json& key : row.at("remove")) payload.erase(key.get<std::string>());
    }
    return payload;
}

}  // namespace nuvra::testing
