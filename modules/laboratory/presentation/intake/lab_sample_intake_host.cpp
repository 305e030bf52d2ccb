/*
 * Assembles the body that the intake screen and dialog share: it wires the controller, lookup,
 * options and callbacks into a new workspace and stacks that under the given top bar.
 */
#include "modules/laboratory/presentation/intake/lab_sample_intake_host.h"

#include "modules/laboratory/presentation/intake/lab_intake_top_bar.h"
#include "modules/laboratory/presentation/intake/lab_sample_intake_workspace.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QVBoxLayout>

namespace nuvra::lab {

LabSampleIntakeWorkspace* buildSampleIntakeHost(QWidget* host, LabIntakeTopBar* topBar, const LabSampleIntakeParts& parts,
                                                const QString& facilityId, std::function<void()> onCancel,
                                                std::function<void(bool printRequested)> onSubmit) {
    LabSampleIntakeWorkspaceInputs workspace;
    // The controller and the options service go in as raw pointers, so the caller must keep parts
    // alive longer than the returned view.
    workspace.controller = parts.controller.get();
    workspace.requestLookupProvider = parts.requestLookup;
    workspace.optionsService = parts.options.get();
    workspace.facilityId = facilityId;
    workspace.onCancel = std::move(onCancel);
    workspace.onSubmit = std::move(onSubmit);
    auto* view = new LabSampleIntakeWorkspace(std::move(workspace));
    auto* column = design::flushColumn(host, 0);
    column->addWidget(topBar);
    // The stretch of 1 gives the workspace the spare height, while the top bar has no stretch.
    column->addWidget(view, 1);
    return view;
}

}  // namespace nuvra::lab
