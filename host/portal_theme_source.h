#pragma once

#include "host/system_theme_source.h"

#include <QDBusConnection>

#include <chrono>
#include <functional>

class QDBusMessage;
class QDBusVariant;

namespace nuvra::host {

// Reads the colour scheme and the animations setting from the freedesktop
// settings portal on the session bus, without blocking, and follows their changes. No bus, no portal or no
// answer within the time-out is a failed read.
class PortalThemeSource : public SystemThemeSource {
    Q_OBJECT

public:
    PortalThemeSource(QDBusConnection bus, std::chrono::milliseconds timeout, QObject* parent = nullptr);

    void request() override;

private slots:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void read(const QString& group, const QString& key, std::function<void(const QDBusMessage&)> onReply);

    QDBusConnection bus_;
    std::chrono::milliseconds timeout_;
};

}  // namespace nuvra::host
