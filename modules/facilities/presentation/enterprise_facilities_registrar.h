#pragma once

#include "platform/design_system/components/facility/nuvra_facility_directory.h"

namespace nuvra {

// The facilities pages of the enterprise administration frame, and the
// facility directory's loader.
class EnterpriseFacilitiesRegistrar {
public:
    static void registerPages();
    // Every facility of every registry page, in list order.
    static design::NuvraFacilityDirectory::Loader directoryLoader();
};

}  // namespace nuvra
