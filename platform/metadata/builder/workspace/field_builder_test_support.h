#pragma once

// Shared by the field builder's tests: definitions as the back end sends
// them and a controller over a loopback back end serving them.

#include "platform/metadata/builder/workspace/field_builder_controller.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace nuvra::metadata::builder::testing_support {

using Repository = ApiDynamicAttributesPlatformRepository;

inline Json envelope(Json data) { return Json{{"success", true}, {"status", "SUCCESS"}, {"data", std::move(data)}}; }

inline Json definition(const std::string& code, const char* scope = "GLOBAL", std::optional<std::string> scopeId = std::nullopt) {
    return Json{{"uuid", "u-" + code},
                {"attribute_code", code},
                {"display_name", code},
                {"display_name_ar", "حقل " + code},
                {"display_name_en", "Field " + code},
                {"data_type", "STRING"},
                {"category", "GENERAL"},
                {"scope_type", scope},
                {"scope_id", scopeId ? Json(*scopeId) : Json(nullptr)}};
}

inline QStringList codesOf(const QList<BuilderField>& fields) {
    QStringList out;
    for (const BuilderField& field : fields) out << field.attributeCode;
    return out;
}

// A loopback back end answering the three calls. The workspace read returns
// `served` as every draft sent so far changed it, as the stand-in does: a
// sent field takes the place of the stored one it names, in the order sent,
// a deleted one goes, new ones come last.
struct BuilderBackend {
    BuilderBackend() {
        backend.start();
        serveWorkspace();
        backend.on("POST", Repository::kDraftPath).reply(200, envelope(nullptr));
        backend.on("POST", Repository::kPublishPath).reply(200, envelope(Json{{"version", 2}}));
    }
    void serveWorkspace() {
        backend.on("GET", Repository::kDefinitionsPath).handle([this](const nuvra::testing::RecordedRequest&) {
            return nuvra::testing::ScriptedResponse::json(200, envelope(current()));
        });
    }
    Json current() const {
        Json stored = served;
        for (const auto& draft : drafts()) stored = kept(stored, draft.json().value("fields", Json::array()));
        return stored;
    }
    std::shared_ptr<DynamicAttributesPlatformService> service() const {
        return std::make_shared<DynamicAttributesPlatformService>(
            std::make_shared<Repository>(nuvra::testing::clientOn(backend.baseUrl())));
    }
    std::vector<nuvra::testing::RecordedRequest> drafts() const { return backend.requestsTo("POST", Repository::kDraftPath); }
    std::vector<nuvra::testing::RecordedRequest> publishes() const {
        return backend.requestsTo("POST", Repository::kPublishPath);
    }

    static Json asStored(Json entry) {
        entry["scope_type"] = "GLOBAL";
        entry["scope_id"] = nullptr;
        return entry;
    }
    static Json kept(const Json& stored, const Json& entries) {
        const auto codeOf = [](const Json& d) { return d.value("attribute_code", ""); };
        const auto storedHas = [&](const Json& e) {
            return std::any_of(stored.begin(), stored.end(), [&](const Json& d) { return codeOf(d) == codeOf(e); });
        };
        const auto sentHas = [&](const Json& d) {
            return std::any_of(entries.begin(), entries.end(), [&](const Json& e) { return codeOf(d) == codeOf(e); });
        };
        Json next = Json::array();
        auto entry = entries.begin();
        for (const Json& definition : stored) {
            if (!sentHas(definition)) {
                next.push_back(definition);
                continue;
            }
            while (entry != entries.end() && !storedHas(*entry)) ++entry;
            if (entry == entries.end()) continue;
            if (!entry->value("deleted", false)) next.push_back(asStored(*entry));
            ++entry;
        }
        for (const Json& sent : entries) {
            if (!storedHas(sent) && !sent.value("deleted", false)) next.push_back(asStored(sent));
        }
        return next;
    }

    nuvra::testing::TestBackend backend;
    Json served = Json::array();
};

// A task started now and left running on the event loop; the test waits for
// it with finished(). Not copied or moved: the runner writes into it.
template <typename T>
struct Running {
    explicit Running(QCoro::Task<T> task) : runner(nuvra::testing::detail::capture(std::move(task), &outcome)) {}
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    bool finished() {
        return nuvra::testing::waitUntil([this] { return outcome.done; });
    }

    nuvra::testing::detail::Outcome<T> outcome;
    QCoro::Task<> runner;
};

struct BuilderMessage {
    BuilderMessageKind kind;
    QString text;
};

// A controller for "facility" over the loopback back end, read once per
// load(), with the messages it gave.
class BuilderControllerTest : public ::testing::Test {
protected:
    FieldBuilderController& load(Json definitions);
    void selectCode(const QString& code) {
        for (const BuilderField& field : controller->fields()) {
            if (field.attributeCode == code) controller->select(field.id);
        }
    }
    QString lastMessage() const { return messages.empty() ? QString() : messages.back().text; }

    BuilderBackend server;
    std::unique_ptr<FieldBuilderController> controller;
    std::vector<BuilderMessage> messages;
};

// Microseconds that go up by one at each reading.
inline FieldBuilderController::MicrosecondClock steppingClock(qint64 start = 1000) {
    auto now = std::make_shared<qint64>(start);
    return [now] { return (*now)++; };
}

inline FieldBuilderController& BuilderControllerTest::load(Json definitions) {
    server.served = std::move(definitions);
    controller = std::make_unique<FieldBuilderController>(server.service(), QStringLiteral("facility"), steppingClock());
    QObject::connect(controller.get(), &FieldBuilderController::message, [this](BuilderMessageKind kind, const QString& text) {
        messages.push_back({kind, text});
    });
    nuvra::testing::runTask(controller->loadWorkspace());
    return *controller;
}

}  // namespace nuvra::metadata::builder::testing_support
