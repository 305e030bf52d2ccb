#pragma once

#include "platform/common/json.h"

#include <QObject>

namespace nuvra {

// The platform-context map of the screen on show, each time the scaffold
// takes a new one without making the screen again.
class PlatformContextFeed final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void changed(const Json& context);
};

}  // namespace nuvra
