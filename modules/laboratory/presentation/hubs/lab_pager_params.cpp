/*
 * Assembles the pagination parameters shared by the laboratory lists, with labRangeText as the
 * range label.
 */
#include "modules/laboratory/presentation/hubs/lab_pager_params.h"

#include "modules/laboratory/presentation/hubs/lab_range_text.h"

namespace nuvra::lab {

design::NuvraPaginationParams labPagerParams(int page, int totalPages, int total, int pageSize,
                                             std::function<void(int)> onPageChanged, std::function<void(int)> onPageSizeChanged,
                                             QString perPageLabel) {
    // Filled by position, so the order must match the fields of NuvraPaginationParams; the two
    // callbacks have the same type and would swap without a compile error.
    return {page,
            totalPages,
            total,
            pageSize,
            {10, 25, 50, 100},
            std::move(onPageChanged),
            std::move(onPageSizeChanged),
            [](int start, int end, int all) -> std::optional<QString> { return labRangeText(start, end, all); },
            std::move(perPageLabel)};
}

}  // namespace nuvra::lab
