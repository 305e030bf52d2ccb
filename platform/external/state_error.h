#pragma once

// An operation that could not be completed in the system's current state (no
// program took a file, for instance): the platform's one StateError. A second
// class of that name here broke the one-definition rule, and the wrong
// destructor ran on a thrown error.
#include "platform/common/error_kinds.h"
