#include "platform/common/json.h"
