#pragma once

#include "platform/errors/api_error.h"

#include <gtest/gtest.h>

#include <string>

namespace nuvra::testing {

// The error's code, detail and status are these.
inline void expectApiError(const ApiError& error, const std::string& code, const std::string& detail, int status) {
    EXPECT_EQ(error.code.toStdString(), code);
    EXPECT_EQ(error.detail.toStdString(), detail);
    EXPECT_EQ(error.statusCode, status);
}

}  // namespace nuvra::testing
