/*
 * Keeps one access context for the whole process behind a relay that never changes address.
 * Queries on current() go to whichever context is installed at that moment, and the relay repeats
 * its changed() signal, so listeners stay connected when the context is replaced.
 */
#include "platform/design_system/support/access_context.h"

namespace nuvra::design {

namespace {

// Refuses everything and takes the place of a null pointer, so the relay can forward without a
// null check.
class NoContext final : public AccessContext {
public:
    bool hasContext() const override { return false; }
    bool canSeeScreen(const QString&) const override { return false; }
    bool canPerformAction(const QString&, const QString&) const override { return false; }
    bool isPlatformSuperuser() const override { return false; }
};

// Forwards the installed context's signal so listeners connect once.
class Holder : public QObject {
public:
    std::shared_ptr<AccessContext> context = std::make_shared<NoContext>();
};

Holder& holder() {
    static Holder h;
    return h;
}

class Relay final : public AccessContext {
public:
    bool hasContext() const override { return holder().context->hasContext(); }
    bool canSeeScreen(const QString& s) const override { return holder().context->canSeeScreen(s); }
    bool canPerformAction(const QString& s, const QString& a) const override { return holder().context->canPerformAction(s, a); }
    bool isPlatformSuperuser() const override { return holder().context->isPlatformSuperuser(); }
};

Relay& relay() {
    static Relay r;
    return r;
}

}  // namespace

AccessContext& AccessContext::current() { return relay(); }

void AccessContext::install(std::shared_ptr<AccessContext> context) {
    auto& h = holder();
    // Done before the swap: someone else may still own the old context, and its signals must no
    // longer reach the relay.
    if (h.context) QObject::disconnect(h.context.get(), nullptr, &relay(), nullptr);
    h.context = context ? std::move(context) : std::make_shared<NoContext>();
    QObject::connect(h.context.get(), &AccessContext::changed, &relay(), &AccessContext::changed);
    // Sent after the swap, so listeners that query at once read the new context.
    emit relay().changed();
}

}  // namespace nuvra::design
