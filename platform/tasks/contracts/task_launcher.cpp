/*
 * Opens the task assignment form and lets the caller await its outcome. The public entry points
 * lead to show, which offers the form to the active module shell as a page described by a map of
 * arguments, and falls back to a modal dialog when no shell takes it. The shell's side turns that
 * map back into a form through buildShellPage. The two ends share just the callback stored under
 * "onFinished", which completes the waiting launcher once, whether the page finishes or is
 * destroyed first.
 */
#include "platform/tasks/contracts/task_launcher.h"

#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/routing/module_route_registry.h"

#include <QDialog>
#include <QPointer>
#include <QVBoxLayout>

#include <QCoro/QCoroSignal>

namespace nuvra {
namespace {

// Completed once; later completions change nothing.
class LaunchResult : public QObject {
    Q_OBJECT
public:
    // The value is stored before the signal goes out, because the waiting coroutine reads it as
    // soon as it resumes.
    void complete(const std::optional<PlatformTaskModel>& task) {
        if (done) return;
        done = true;
        value = task;
        emit completed();
    }
    bool done = false;
    // Also empty after a cancel, so `done` is what tells a cancelled launch from one still
    // running.
    std::optional<PlatformTaskModel> value;
signals:
    void completed();
};

// Missing and null both mean not given. The type must match exactly: QVariant could turn the
// number 5 into "5", but here it throws.
std::optional<QString> textArgument(const QVariantMap& args, const QString& key) {
    const QVariant value = args.value(key);
    if (!value.isValid() || value.isNull()) return std::nullopt;
    if (value.metaType().id() != QMetaType::QString) {
        throw TaskPageArgumentError(("The page argument " + key + " must be text.").toStdString());
    }
    return value.toString();
}

std::optional<bool> flagArgument(const QVariantMap& args, const QString& key) {
    const QVariant value = args.value(key);
    if (!value.isValid() || value.isNull()) return std::nullopt;
    if (value.metaType().id() != QMetaType::Bool) {
        throw TaskPageArgumentError(("The page argument " + key + " must be a boolean.").toStdString());
    }
    return value.toBool();
}

// Waits until the dialog closes and returns what the form reported. A dialog closed without the
// form finishing leaves the result empty, the same as a cancel.
QCoro::Task<std::optional<PlatformTaskModel>> showAsDialog(QWidget* context, TaskAssignmentInputs inputs) {
    auto* dialog = new QDialog(context ? context->window() : nullptr);
    dialog->setModal(true);
    auto* layout = new QVBoxLayout(dialog);
    auto* form = new TaskAssignmentDialog(std::move(inputs), dialog);
    layout->addWidget(form);
    dialog->resize(600, 780);
    // Shared with the closer, which is stored in the form and may outlive this coroutine.
    auto result = std::make_shared<std::optional<PlatformTaskModel>>();
    QPointer<QDialog> guard(dialog);
    form->setDialogCloser([result, guard](const std::optional<PlatformTaskModel>& task) {
        *result = task;
        if (guard) task ? guard->accept() : guard->reject();
    });
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
    co_return *result;
}

}  // namespace

QCoro::Task<std::optional<PlatformTaskModel>> TaskLauncher::assignResource(QWidget* context, QString defaultTitle,
                                                                           QString resourceKey, QString resourceUuid) {
    // Trimming is for this check alone. An id such as " s1 " passes and reaches the form with its
    // spaces.
    if (resourceKey.trimmed().isEmpty() || resourceUuid.trimmed().isEmpty()) {
        throw std::invalid_argument("resourceKey and resourceUuid are required to assign a resource task.");
    }
    auto showing = show(context, {}, defaultTitle, {}, resourceKey, resourceUuid);
    co_return co_await std::move(showing);
}

QCoro::Task<std::optional<PlatformTaskModel>> TaskLauncher::createManual(QWidget* context,
                                                                         std::shared_ptr<UiAccessResolver> accessResolver,
                                                                         std::shared_ptr<PlatformTaskService> taskService) {
    auto showing = show(context, std::move(accessResolver), std::nullopt, std::move(taskService));
    co_return co_await std::move(showing);
}

// Reads the arguments that show writes, so the key names in both must stay the same. The typed
// arguments are read before the form is created, so a wrong type throws with nothing to clean up.
TaskAssignmentDialog* TaskLauncher::buildShellPage(const QVariantMap& args, TaskFinishedCallback close) {
    TaskAssignmentInputs inputs;
    inputs.taskUuid = textArgument(args, QStringLiteral("taskUuid"));
    inputs.sourceResource = textArgument(args, QStringLiteral("sourceResource"));
    inputs.sourceUuid = textArgument(args, QStringLiteral("sourceUuid"));
    inputs.defaultTitle = textArgument(args, QStringLiteral("defaultTitle"));
    inputs.defaultPriority = textArgument(args, QStringLiteral("defaultPriority"));
    inputs.tenantId = textArgument(args, QStringLiteral("tenantId"));
    inputs.currentUserId = textArgument(args, QStringLiteral("currentUserId"));
    inputs.canAssign = flagArgument(args, QStringLiteral("canAssign"));
    inputs.asPage = true;
    // A value that is no callback is treated as absent instead of raising an error.
    const QVariant given = args.value(QStringLiteral("onFinished"));
    const TaskFinishedCallback onFinished =
        given.canConvert<TaskFinishedCallback>() ? given.value<TaskFinishedCallback>() : TaskFinishedCallback();
    auto finished = std::make_shared<bool>(false);
    // The flag is set before either callback runs. If `close` deletes the page, the destroyed
    // handler below then finds it finished and does not report a second, empty result. The
    // launcher is told before the shell closes the page.
    inputs.onFinished = [onFinished, close, finished](const std::optional<PlatformTaskModel>& task) {
        *finished = true;
        if (onFinished) onFinished(task);
        if (close) close(task);
    };
    // Created without a parent, so the caller takes ownership.
    auto* page = new TaskAssignmentDialog(std::move(inputs));
    // A page left by the shell's own navigation still ends its launcher's wait.
    QObject::connect(page, &QObject::destroyed, [onFinished, finished] {
        // Runs while the page is being destroyed, so it uses its captured values and never the
        // page itself.
        if (!*finished && onFinished) onFinished(std::nullopt);
    });
    return page;
}

QCoro::Task<std::optional<PlatformTaskModel>> TaskLauncher::show(
    QWidget* context, std::shared_ptr<UiAccessResolver> accessResolver, std::optional<QString> defaultTitle,
    std::shared_ptr<PlatformTaskService> taskService, std::optional<QString> sourceResource, std::optional<QString> sourceUuid) {
    // Held by this coroutine alone. The callback keeps a weak reference, so a page that outlives
    // the launch can still call it, to no effect.
    auto result = std::make_shared<LaunchResult>();
    const TaskFinishedCallback onFinished =
        [weak = std::weak_ptr<LaunchResult>(result)](const std::optional<PlatformTaskModel>& task) {
            // The locked reference keeps the result alive while completed is emitted, even if the
            // resumed coroutine drops its own.
            if (auto shared = weak.lock()) shared->complete(task);
        };
    // Values that are not set travel as null variants, which buildShellPage reads as not given.
    // The task service and the access resolver are not among the arguments and reach the form on
    // the dialog path below.
    const QVariantMap args{{QStringLiteral("taskUuid"), QVariant()},
                           {QStringLiteral("sourceResource"), sourceResource ? QVariant(*sourceResource) : QVariant()},
                           {QStringLiteral("sourceUuid"), sourceUuid ? QVariant(*sourceUuid) : QVariant()},
                           {QStringLiteral("defaultTitle"), defaultTitle ? QVariant(*defaultTitle) : QVariant()},
                           {QStringLiteral("defaultPriority"), QVariant()},
                           {QStringLiteral("canAssign"), QVariant()},
                           {QStringLiteral("tenantId"), QVariant()},
                           {QStringLiteral("currentUserId"), QVariant()},
                           {QStringLiteral("onFinished"), QVariant::fromValue(onFinished)}};
    if (ModuleRouteRegistry::navigateInActiveShell(context, QString::fromLatin1(kShellPageId), args)) {
        // The page may finish while the shell is still opening it. The signal has then already
        // passed, and waiting for it would never end.
        if (!result->done) co_await qCoro(result.get(), &LaunchResult::completed);
        co_return result->value;
    }
    // No shell took the page. The strings can be moved now because the argument map holds its own
    // copies.
    TaskAssignmentInputs inputs;
    inputs.sourceResource = std::move(sourceResource);
    inputs.sourceUuid = std::move(sourceUuid);
    inputs.defaultTitle = std::move(defaultTitle);
    inputs.taskService = std::move(taskService);
    inputs.accessResolver = std::move(accessResolver);
    auto showing = showAsDialog(context, std::move(inputs));
    co_return co_await std::move(showing);
}

}  // namespace nuvra

#include "task_launcher.moc"
