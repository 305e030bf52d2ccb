#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/reporting/document_studio/binding/authoring/binding_controller_test_fixture.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_test_support.h"

// A report object of the tests of the binding lists, and a document of them
// held by the controller and the scripted canvas alike.
namespace nuvra::reporting::binding_rows_testing {

inline documents::DocumentStudioReportBinding object(const char* id, const char* ref, documents::ReportObjectKind kind,
                                                     QStringList fields, Json display, Json spec = Json::object()) {
    QList<documents::FieldMapping> mappings;
    for (const QString& field : fields) mappings.append({field, QStringLiteral("column")});
    spec["objectId"] = id;
    spec["specVersion"] = "1.0";
    const bool single = kind == documents::ReportObjectKind::scalar;
    return documents::DocumentStudioReportBinding(
        QString::fromLatin1(id), QString::fromLatin1(id), QString::fromLatin1(ref), kind,
        single ? documents::BindingCardinality::one : documents::BindingCardinality::many, mappings, std::move(display),
        std::move(spec));
}

// The canvas holds the same objects, so its reports keep them.
inline void holdDocument(BindingControllerRig& rig, const QList<documents::DocumentStudioReportBinding>& objects) {
    Json onCanvas = Json::array();
    for (const documents::DocumentStudioReportBinding& binding : objects) onCanvas.push_back(binding.toJson());
    rig.canvas.reportObjects().setBindings(onCanvas);
    rig.controller.setCanonicalBindings(objects);
}

// The dialogs' catalogue loaded for tenant-1 at fac-7, and a document of `objects`.
inline void openDocument(BindingControllerRig& rig, const QList<documents::DocumentStudioReportBinding>& objects) {
    rig.catalogueRoute().reply(200, dialog_testing::dialogCatalogue());
    rig.controller.setContext(QStringLiteral("tenant-1"), QStringLiteral("fac-7"));
    runTask(rig.controller.ensureCatalogueLoaded());
    holdDocument(rig, objects);
}

}  // namespace nuvra::reporting::binding_rows_testing
