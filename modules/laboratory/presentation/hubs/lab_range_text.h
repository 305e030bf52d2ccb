#pragma once

#include <QString>

namespace nuvra::lab {

// "Showing start–end of total" under the laboratory lists' tables and card pagers.
QString labRangeText(int start, int end, int total);

}  // namespace nuvra::lab
