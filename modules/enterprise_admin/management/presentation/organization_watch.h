#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace nuvra {

// Remembers the session's organization when made and calls `onChange`
// whenever the session moves to another, non-empty organization. Stops with
// its owner.
class OrganizationWatch {
public:
    OrganizationWatch(QObject* owner, std::function<void()> onChange);

    const QString& organizationId() const { return organizationId_; }
    // The session's organization now (empty without one).
    static QString current();

private:
    QString organizationId_;
};

}  // namespace nuvra
