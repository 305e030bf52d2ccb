#pragma once

// The stores, clock and API the education services and runtimes are built
// on, declared for the headers that only hold them by reference.

namespace nuvra {
class Clock;
class SecureStore;
}  // namespace nuvra

namespace nuvra::attendance {
class EducationApi;
class SecretStore;
}  // namespace nuvra::attendance
