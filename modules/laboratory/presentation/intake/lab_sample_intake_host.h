#pragma once

#include "modules/laboratory/presentation/intake/lab_sample_intake_context.h"

#include <QString>

#include <functional>

class QWidget;

namespace nuvra::lab {

class LabIntakeTopBar;
class LabSampleIntakeWorkspace;

// What the intake's hosts (the page and the dialog) show: `topBar` over the
// workspace of `parts`, filling `host`. Returns the workspace.
LabSampleIntakeWorkspace* buildSampleIntakeHost(QWidget* host, LabIntakeTopBar* topBar, const LabSampleIntakeParts& parts,
                                                const QString& facilityId, std::function<void()> onCancel,
                                                std::function<void(bool printRequested)> onSubmit);

}  // namespace nuvra::lab
