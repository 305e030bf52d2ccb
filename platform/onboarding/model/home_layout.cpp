/*
 * Works out how many application cards fit side by side and how wide each one is.
 */
#include "platform/onboarding/model/home_layout.h"

#include <algorithm>

namespace nuvra {

int homeApplicationColumns(double width) {
    if (width >= 960) return 3;
    if (width >= 600) return 2;
    return 1;
}

double homeApplicationCardWidth(double width, int columns, double spacing) {
    // Zero or negative columns count as one, which avoids dividing by zero. Width 1000 with 3
    // columns and spacing 20 gives (1000 - 40) / 3 = 320.
    const int count = std::max(columns, 1);
    return std::max(0.0, (width - (count - 1) * spacing) / count);
}

}  // namespace nuvra
