#pragma once

namespace nuvra::lab {

// Screens outside a laboratory shell open a request known by its uuid on a
// page of its own: the detail loader, which finds the request first.
void installStandaloneRequestDetail();

}  // namespace nuvra::lab
