#pragma once

namespace nuvra {

// Whether a D-Bus session bus is there to talk to: an address in the
// environment or the user bus socket in the runtime folder. Without one,
// libdbus and GDBus would launch a bus daemon of their own
// ("dbus-launch --autolaunch") that outlives the program, so callers must
// not touch the bus at all then.
bool sessionBusExists();

}  // namespace nuvra
