#pragma once

#include <QObject>

namespace nuvra::host {

// The operating system's light or dark setting for applications.
class SystemThemeSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks for the current setting. A successful read arrives as darkModeRead;
    // a failed one emits nothing, so nothing changes.
    virtual void request() = 0;

signals:
    // Also emitted when the system reports that the setting changed.
    void darkModeRead(bool dark);
    // The desktop's animations setting, read and followed the same way:
    // true when the person turned animations off.
    void reduceAnimationsRead(bool reduce);
};

}  // namespace nuvra::host
