#pragma once

#include "platform/network/http_headers.h"
#include "platform/network/platform_api_client.h"
#include "platform/tasks/my_work/my_work_records.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <vector>

namespace nuvra {

// The person's saved inbox views of one workspace. Every call names the
// current tenant; without one nothing is sent.
class TaskSavedViewService {
public:
    explicit TaskSavedViewService(PlatformApiClient client = PlatformApiClient()) : client_(std::move(client)) {}

    QCoro::Task<std::vector<TaskSavedViewModel>> list(QString workspaceKey);
    QCoro::Task<TaskSavedViewModel> create(Json filters, bool isDefault, QString name, QString viewMode, QString workspaceKey);
    QCoro::Task<> remove(QString uuid);
    QCoro::Task<TaskSavedViewModel> setDefault(QString uuid, bool isDefault);

    static HttpHeaders headers();

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
