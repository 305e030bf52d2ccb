#pragma once

#include <nlohmann/json.hpp>

// Ordered JSON keeps the key order that writers rely on and tells integers
// from reals.
using Json = nlohmann::ordered_json;
