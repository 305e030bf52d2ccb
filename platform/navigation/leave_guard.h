#pragma once

namespace nuvra {

// Process-wide flag: unsaved work is open.
class LeaveGuard {
public:
    static LeaveGuard& instance();

    void setActive(bool active) { isDirty = active; }

    bool isDirty = false;
};

}  // namespace nuvra
