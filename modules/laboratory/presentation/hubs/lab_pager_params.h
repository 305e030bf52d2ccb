#pragma once

#include "platform/design_system/components/navigation/nuvra_pagination.h"

namespace nuvra::lab {

// The laboratory lists' pager: page sizes 10, 25, 50 and 100 and the range text beside them.
design::NuvraPaginationParams labPagerParams(int page, int totalPages, int total, int pageSize,
                                             std::function<void(int)> onPageChanged, std::function<void(int)> onPageSizeChanged,
                                             QString perPageLabel);

}  // namespace nuvra::lab
