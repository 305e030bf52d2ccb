/*
 * Shows the names of the opened result and runs its controller for as long as the widget lives.
 * The constructor fills the layout, hands the target and context to the controller and starts
 * loading without waiting; the destructor disposes the controller.
 */
#include "modules/laboratory/presentation/execution/lab_result_detail_screen.h"

#include "modules/laboratory/presentation/results/lab_result_detail_controller.h"
#include "platform/common/async.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::lab {

LabResultDetailScreen::LabResultDetailScreen(LabResultEntryTarget target, LabExecutionContext context, QWidget* parent)
    : QWidget(parent), target_(std::move(target)), context_(std::move(context)) {
    setObjectName(QStringLiteral("lab.results.detail"));
    auto* column = new QVBoxLayout(this);
    for (const QString& line : {target_.testDisplayName, target_.resultSet.id}) {
        auto* label = new QLabel(line, this);
        // Plain text keeps markup in a name or id from being rendered.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    }
    // Filled from the members, because the constructor's parameters have already been moved from.
    LabResultControllerInputs inputs;
    inputs.facilityId = context_.facilityId;
    inputs.tenantId = context_.tenantId;
    inputs.currentUserId = context_.userId.value_or(QString());
    inputs.testId = target_.testUuid;
    inputs.testDisplayName = target_.testDisplayName;
    inputs.resultSet = target_.resultSet;
    inputs.test = target_.test;
    inputs.testRepository = context_.tests;
    inputs.resultRepository = context_.results;
    controller_ = std::make_unique<LabResultDetailController>(std::move(inputs));
    fireAndForget(controller_->initialize(), QStringLiteral("result entry load"));
}

// Defined here because the header only forward-declares the controller, and unique_ptr needs the
// full type to delete it. Disposal runs before the members are destroyed.
LabResultDetailScreen::~LabResultDetailScreen() { controller_->dispose(); }

}  // namespace nuvra::lab
