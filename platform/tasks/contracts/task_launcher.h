#pragma once

#include "platform/tasks/contracts/task_assignment_dialog.h"

#include <QCoro/QCoroTask>

#include <QVariantMap>

#include <memory>
#include <optional>
#include <stdexcept>

class QWidget;

namespace nuvra {

// A page argument of another type than the page takes.
class TaskPageArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// How other modules open the task assignment form for their records.
class TaskLauncher {
public:
    static constexpr char kShellPageId[] = "platform.task_assign";

    // Throws std::invalid_argument when the key or the id is blank.
    static QCoro::Task<std::optional<PlatformTaskModel>> assignResource(QWidget* context, QString defaultTitle,
                                                                        QString resourceKey, QString resourceUuid);
    static QCoro::Task<std::optional<PlatformTaskModel>> createManual(QWidget* context,
                                                                      std::shared_ptr<UiAccessResolver> accessResolver = {},
                                                                      std::shared_ptr<PlatformTaskService> taskService = {});
    // The form as a module-shell page; throws TaskPageArgumentError for an
    // argument of the wrong type.
    static TaskAssignmentDialog* buildShellPage(const QVariantMap& args, TaskFinishedCallback close);

    // In the active module shell when one takes the page, else as a modal
    // dialog. Completes once: with the task, or none on cancel or when the
    // shell page goes away unfinished.
    static QCoro::Task<std::optional<PlatformTaskModel>> show(QWidget* context, std::shared_ptr<UiAccessResolver> accessResolver,
                                                              std::optional<QString> defaultTitle,
                                                              std::shared_ptr<PlatformTaskService> taskService,
                                                              std::optional<QString> sourceResource = std::nullopt,
                                                              std::optional<QString> sourceUuid = std::nullopt);
};

}  // namespace nuvra
