#pragma once

#include "modules/education/attendance/data/device_registration.h"
#include "platform/common/async.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <functional>
#include <memory>

namespace nuvra::attendance {

class ContentScrollArea;
class StudentRuntime;

// The client lets a student register this device only below this count.
inline constexpr int kDeviceRegistrationLimit = 3;

// The devices registered to the student: this one marked, integrity
// warnings, registering this device and revoking any of them.
class DeviceManagementPage : public QWidget {
    Q_OBJECT
public:
    explicit DeviceManagementPage(std::shared_ptr<StudentRuntime> runtime = {}, QWidget* parent = nullptr);

    QCoro::Task<> load();
    QCoro::Task<> registerThisDevice();
    QCoro::Task<> revoke(QString deviceId);

    bool isLoading() const { return loading_; }
    bool isBusy() const { return busy_; }
    const QList<DeviceRecord>& devices() const { return devices_; }
    const std::optional<QString>& currentDeviceId() const { return currentId_; }
    bool canRegister() const { return devices_.size() < kDeviceRegistrationLimit && !busy_; }

signals:
    void settled();

private:
    QCoro::Task<> runThenReload(std::function<QCoro::Task<>()> call, const char* successKey);
    void rebuild();
    QWidget* buildContent();
    QWidget* deviceCard(const DeviceRecord& device);
    void setBusy(bool busy);

    std::shared_ptr<StudentRuntime> runtime_;
    QList<DeviceRecord> devices_;
    std::optional<QString> currentId_;
    std::exception_ptr error_;
    bool loading_ = true;
    bool busy_ = false;
    ContentScrollArea* scroll_;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
