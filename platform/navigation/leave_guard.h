#pragma once

namespace nuvra {

// Process-wide flag: unsaved work is open.
class LeaveGuard {
public:
    static LeaveGuard& instance();

    void setActive(bool active) { isDirty = active; }

    bool isDirty = false;
};

// A page's share of the flag: raised while the page holds unsaved work,
// lowered when the work is saved or the page goes.
class LeaveGuardClaim {
public:
    LeaveGuardClaim() = default;
    ~LeaveGuardClaim() { hold(false); }
    LeaveGuardClaim(const LeaveGuardClaim&) = delete;
    LeaveGuardClaim& operator=(const LeaveGuardClaim&) = delete;

    void hold(bool unsaved) {
        if (unsaved == held_) return;
        held_ = unsaved;
        LeaveGuard::instance().setActive(unsaved);
    }
    bool isHeld() const { return held_; }

private:
    bool held_ = false;
};

}  // namespace nuvra
