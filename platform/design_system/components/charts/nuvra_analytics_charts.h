#pragma once

// The design system's charts, drawn by their own painters.
#include "platform/design_system/components/charts/nuvra_bar_chart.h"
#include "platform/design_system/components/charts/nuvra_donut_chart.h"
#include "platform/design_system/components/charts/nuvra_grouped_bar_chart.h"
#include "platform/design_system/components/charts/nuvra_line_chart.h"
