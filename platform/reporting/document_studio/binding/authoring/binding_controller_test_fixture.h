#pragma once

#include "platform/network/client_test_support.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "testing/backend/test_backend.h"
#include "testing/document_studio/scripted_canvas.h"
#include "testing/document_studio/task_outcome.h"
#include "testing/run_task.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

// The binding controller on a scripted canvas and a scripted loopback back end.
namespace nuvra::reporting {

using nuvra::testing::outcomeOf;
using nuvra::testing::runTask;

inline Json outputField(const char* code, const char* dataType) { return Json{{"code", code}, {"dataType", dataType}}; }

inline Json savedQuery(const char* ref, const char* application, int revision, bool canUse = true) {
    return Json{{"savedQueryRef", ref},
                {"code", ref},
                {"applicationCode", application},
                {"canUse", canUse},
                {"revision", revision},
                {"outputShape", "ROWSET"},
                {"outputSchema", Json::array({outputField("amount", "decimal"), outputField("name", "text"),
                                              outputField("count", "integer"), outputField("day", "date")})}};
}

// The family's own, its parent family, and ones the family rule leaves out;
// "q8" is listed twice with different revisions.
inline Json catalogueReply() {
    return Json{{"queries",
                 Json::array({savedQuery("q1", "laboratory.construction", 3), savedQuery("q2", "laboratory", 1),
                              savedQuery("q3", "laboratoryx", 1), savedQuery("q4", "education.academics", 1),
                              savedQuery("q5", "", 1), savedQuery("q6", "laboratory", 1, false),
                              savedQuery("q8", "laboratory.construction", 1), savedQuery("q8", "laboratory.construction", 2)})}};
}

// One controller with its canvas, back end and cache; a table row may build its own.
struct BindingControllerRig {
    BindingControllerRig() {
        catalogue_ = &backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/reporting/queries/"));
        catalogue_->reply(200, catalogueReply());
        QObject::connect(&controller, &DocumentDataBindingController::changed, &controller, [this] { ++notifications; });
    }

    nuvra::testing::Route& catalogueRoute() { return *catalogue_; }
    int catalogueRequests() const {
        return static_cast<int>(backend.requestsTo(QStringLiteral("GET"), QStringLiteral("/api/v1/reporting/queries/")).size());
    }
    void loadContext() {
        controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
        runTask(controller.loadCatalogue());
        EXPECT_TRUE(controller.isCatalogueLoaded());
    }
    void settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    QStringList listedIds() const {
        QStringList ids;
        for (const DocumentStudioReportBinding& binding : controller.canonicalBindings()) ids.append(binding.id());
        return ids;
    }
    static ScalarBindingInsert scalar(const char* ref, const char* field = "amount") {
        ScalarBindingInsert request;
        request.savedQueryRef = QString::fromUtf8(ref);
        request.sourceAlias = QStringLiteral("primary");
        request.fieldKey = QString::fromUtf8(field);
        request.label = QStringLiteral("Total");
        return request;
    }

    static PlatformApiClient startedClient(nuvra::testing::TestBackend& on) {
        on.start();
        return nuvra::testing::clientOn(on.baseUrl());
    }

    ManualClock clock;
    documents::DocumentStudioBridge bridge{clock};
    nuvra::testing::ScriptedCanvas canvas{bridge, clock};
    nuvra::testing::TestBackend backend;
    StatisticalReportRepository repository{startedClient(backend)};
    DocumentStudioCatalogueSessionCache cache;
    QString userId = QStringLiteral("user-1");
    DocumentStudioAuthoringCatalogueService service{repository, cache, [this] { return userId; }};
    DocumentDataBindingController controller{bridge, service};
    int notifications = 0;
    nuvra::testing::Route* catalogue_ = nullptr;
};

class BindingControllerTest : public ::testing::Test, public BindingControllerRig {};

// The object id the `index`-th insert sent to the canvas.
inline QString insertedObjectId(const nuvra::testing::ScriptedCanvas& canvas, std::size_t index = 0) {
    return QString::fromStdString(canvas.payloadsOf(QStringLiteral("insertReportObject")).at(index).at("objectId"));
}

// The canvas actions of an insert the canvas took and that was removed again.
inline const QStringList kCompensatedInsert{QStringLiteral("insertReportObject"), QStringLiteral("removeReportObject"),
                                            QStringLiteral("snapshot")};

// One row of an insert's failure table, as runInsertFailureRow takes it.
template <typename Request>
struct InsertFailureRow {
    const char* name;
    std::function<void(BindingControllerRig&)> setUp;
    Request request;
    QString outcome;  // "%1" is the new object's id
    QStringList actions;
    bool repair = false;
};

// One row of an insert's failure table: `insert` runs on a fresh rig after
// `setUp` and must answer `outcome` ("%1" stands for the new object's id),
// with `actions` reaching the canvas and repair required with `code`'s reason
// when `repair`. The list must still be what the canvas last reported (the
// list before the insert when it reported nothing), as compensation never
// touches it; a row whose insert succeeds adds its object by the commit.
// Returns the rig for further checks.
inline std::unique_ptr<BindingControllerRig> runInsertFailureRow(
    const std::function<void(BindingControllerRig&)>& setUp, const std::function<QString(DocumentDataBindingController&)>& insert,
    const QString& outcome, const QStringList& actions, bool repair, const QString& code) {
    auto rig = std::make_unique<BindingControllerRig>();
    BindingControllerRig& t = *rig;
    t.loadContext();
    if (setUp) setUp(t);
    QStringList lastReported = t.listedIds();
    const QMetaObject::Connection watching =
        QObject::connect(&t.bridge, &documents::DocumentStudioBridge::eventReceived, &t.controller,
                         [&lastReported](const documents::DocumentStudioBridgeEvent& event) {
                             if (event.event != QLatin1String("reportObjectsChanged")) return;
                             lastReported.clear();
                             for (const Json& binding : event.payload.value("bindings", Json::array()))
                                 lastReported.append(QString::fromStdString(binding.value("id", "")));
                         });
    const QString answered = insert(t.controller);
    t.settle();
    QObject::disconnect(watching);
    const QStringList sent = t.canvas.actions();
    const QString id = sent.isEmpty() ? QString() : insertedObjectId(t.canvas);
    EXPECT_EQ(answered, QString(outcome).replace(QStringLiteral("%1"), id));
    EXPECT_EQ(sent, actions);
    EXPECT_EQ(t.controller.isRepairRequired(), repair);
    if (repair) {
        EXPECT_EQ(t.controller.repairReason(), QStringLiteral("DOCUMENT_REPAIR_REQUIRED_AFTER_") + code);
    }
    if (answered == QLatin1String("ok")) lastReported.append(id);
    EXPECT_EQ(t.listedIds(), lastReported);
    if (sent.contains(QStringLiteral("removeReportObject"))) {
        EXPECT_EQ(t.canvas.payloadsOf(QStringLiteral("removeReportObject")).front().at("objectId"), id.toStdString());
    }
    return rig;
}

}  // namespace nuvra::reporting
