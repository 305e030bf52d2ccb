#include "platform/theme/typography/font_load_events.h"

namespace nuvra::theme {

FontLoadEvents& FontLoadEvents::instance() {
    // Never destroyed: listeners may disconnect after static destruction began.
    static auto* events = new FontLoadEvents;
    return *events;
}

}  // namespace nuvra::theme
