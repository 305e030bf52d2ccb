#pragma once

#include <QString>

#include <exception>

namespace nuvra::lab {

// A failed load or save as the dashboards show it: "[CODE] message" for a
// laboratory or back-end failure, else the failure's own text.
QString labReportErrorText(const std::exception_ptr& error);

}  // namespace nuvra::lab
