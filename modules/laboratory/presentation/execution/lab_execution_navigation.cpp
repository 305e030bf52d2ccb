/*
 * Opens an execution detail or a result entry from any widget. Each opener first looks for a
 * laboratory shell around the widget and, if there is one, navigates there with the data packed as
 * page arguments. Without a shell it builds the screen from the context and shows it as a separate
 * window.
 */
#include "modules/laboratory/presentation/execution/lab_execution_navigation.h"

#include "modules/laboratory/presentation/execution/lab_execution_worklist_rules.h"
#include "modules/laboratory/presentation/execution/lab_test_execution_detail_screen.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"

namespace nuvra::lab {

void labPushScreen(QWidget* from, QWidget* screen, const QString& title) {
    // Changing the parent hides a widget, so show has to come last. With no source widget the
    // window has no parent, and delete-on-close is then what frees it.
    screen->setParent(from ? from->window() : nullptr, Qt::Window);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setWindowTitle(title);
    screen->resize(from && from->window() ? from->window()->size() : QSize(1200, 800));
    screen->show();
}

void labOpenExecutionDetail(QWidget* from, const LaboratoryTestDTO& test, const LabExecutionContext& context) {
    if (LabShellState* shell = LabShellScope::of(from)) {
        // Inside a shell the context is not passed on; only the test and its id travel with the
        // navigation.
        shell->navigateTo(QStringLiteral("lab.execution.detail"),
                          QVariantMap{{QStringLiteral("test"), QVariant::fromValue(test)}}, test.id);
        return;
    }
    LabTestExecutionDetailScreenParams params;
    params.test = test;
    params.tenantId = context.tenantId;
    params.userId = context.userId;
    params.facilityId = context.facilityId;
    params.tests = context.tests;
    params.results = context.results;
    // The title is read from the caller's test, not from params, which is moved from in the same
    // call.
    labPushScreen(from, new LabTestExecutionDetailScreen(std::move(params)), labTestDisplayName(test));
}

void labOpenResultEntry(QWidget* from, const LabResultEntryTarget& target, const LabExecutionContext& context) {
    if (LabShellState* shell = LabShellScope::of(from)) {
        QVariantMap args{{QStringLiteral("resultSet"), QVariant::fromValue(target.resultSet)},
                         {QStringLiteral("testUuid"), target.testUuid},
                         {QStringLiteral("testDisplayName"), target.testDisplayName}};
        // The test is optional here, so the argument is left out altogether when the target has
        // none.
        if (target.test) args.insert(QStringLiteral("test"), QVariant::fromValue(*target.test));
        shell->navigateTo(QStringLiteral("lab.results.detail"), args);
        return;
    }
    labPushScreen(from, new LabResultDetailScreen(labResultScreenInputs(target, context)), target.testDisplayName);
}

}  // namespace nuvra::lab
