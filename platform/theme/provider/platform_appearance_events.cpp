/*
 * Keeps one process-wide pointer to the appearance events without owning them.
 */
#include "platform/theme/provider/platform_appearance_events.h"

#include <QPointer>

namespace nuvra::theme {

namespace {
QPointer<PlatformAppearanceEvents>& slot() {
    // A QPointer turns null when its object is destroyed, so current() never returns a dangling
    // pointer.
    static QPointer<PlatformAppearanceEvents> current;
    return current;
}
}  // namespace

PlatformAppearanceEvents* PlatformAppearanceEvents::current() { return slot().data(); }

void PlatformAppearanceEvents::setCurrent(PlatformAppearanceEvents* events) { slot() = events; }

}  // namespace nuvra::theme
