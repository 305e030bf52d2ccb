/*
 * Pairs a typed result with its status code, 200 unless set.
 */
#pragma once

namespace nuvra {

template <typename T>
struct ApiResponse {
    T data;
    int statusCode = 200;
};

}  // namespace nuvra
