#pragma once

#include <QObject>

namespace nuvra::documents {

// A boolean that tells its listeners when it really changes.
class ObservableFlag final : public QObject {
    Q_OBJECT
public:
    explicit ObservableFlag(QObject* parent = nullptr) : QObject(parent) {}

    bool value() const { return value_; }
    void set(bool value);

signals:
    void changed(bool value);

private:
    bool value_ = false;
};

}  // namespace nuvra::documents
