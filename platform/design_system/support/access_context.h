#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace nuvra::design {

// The signed-in person's access as the guarded controls see it. The
// identity layer installs an implementation over the runtime's current
// context and the UI access resolver; it emits changed() whenever the
// context is replaced or cleared.
class AccessContext : public QObject {
    Q_OBJECT
public:
    // False before a context is loaded and after sign-out.
    virtual bool hasContext() const = 0;
    virtual bool canSeeScreen(const QString& screenCode) const = 0;
    virtual bool canPerformAction(const QString& screenCode, const QString& actionCode) const = 0;
    // The identity's platform-superuser flag; false without a context.
    virtual bool isPlatformSuperuser() const = 0;

    // The installed context; one that allows nothing until one is installed.
    static AccessContext& current();
    static void install(std::shared_ptr<AccessContext> context);

signals:
    void changed();
};

}  // namespace nuvra::design
