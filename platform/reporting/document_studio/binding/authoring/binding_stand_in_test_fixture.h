/*
 * Gives a test a controller that talks to a real server process instead of a scripted route. The
 * process has to run before the rig exists, because the rig's client is made from its origin and
 * token, so onStarted builds the rig and loads the catalogue. TearDown goes the other way,
 * dropping the rig before the process stops.
 */
#pragma once

#include "platform/network/client_test_support.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "sandbox/demo_seed.h"
#include "testing/document_studio/scripted_canvas.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <memory>

#include <gtest/gtest.h>

// The studio's binding controller on a scripted canvas, over the catalogue
// of the stand-in run as its own process, signed in as the laboratory
// administrator of the laboratory facility, with the catalogue loaded.
namespace nuvra::reporting {

struct StandInBindingRig {
    StandInBindingRig(const QString& origin, const QString& token)
        : repository(nuvra::testing::clientOn(QUrl(origin), token, sandbox::demo::organizationId)),
          service(repository, cache, [] { return QStringLiteral("lab.admin"); }) {
        // Without a context loadCatalogue sends no request, so it is set before onStarted can
        // load.
        controller.setContext(sandbox::demo::tenantId, sandbox::demo::laboratoryFacilityId);
    }

    // Members are built in this order: the service needs the repository and cache, the controller
    // needs the bridge and service. The controller is therefore destroyed first.
    StatisticalReportRepository repository;
    DocumentStudioCatalogueSessionCache cache;
    DocumentStudioAuthoringCatalogueService service;
    ManualClock clock;
    documents::DocumentStudioBridge bridge{clock};
    nuvra::testing::ScriptedCanvas canvas{bridge, clock};
    DocumentDataBindingController controller{bridge, service};
};

class BindingAgainstStandIn : public nuvra::testing::StandInProcessFixture {
protected:
    BindingAgainstStandIn() : StandInProcessFixture("Studio", QStringLiteral("lab.admin@demo.nuvra.local")) {}

    void onStarted() override {
        rig = std::make_unique<StandInBindingRig>(standIn.origin(), token);
        nuvra::testing::runTask(rig->controller.loadCatalogue());
        // A failed load does not throw but leaves its reason in lastError, which is printed here.
        ASSERT_TRUE(rig->controller.isCatalogueLoaded()) << rig->controller.lastError().value_or(QString()).toStdString();
    }
    void TearDown() override {
        rig.reset();
        standIn.stop();
    }

    std::unique_ptr<StandInBindingRig> rig;
};

}  // namespace nuvra::reporting
