#pragma once

#include <QObject>

namespace nuvra {

// The notifier half of RegistryController (templates cannot carry signals).
class RegistryControllerBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();
};

}  // namespace nuvra
