#pragma once

namespace nuvra::lab {

// Which of two arrangements an intake part shows: the first choice always
// lays the part out, later ones only when they change it.
class IntakeArrangement {
public:
    explicit IntakeArrangement(bool initial) : chosen_(initial) {}

    // True when the part must be laid out again.
    bool choose(bool choice) {
        if (placed_ && choice == chosen_) return false;
        placed_ = true;
        chosen_ = choice;
        return true;
    }
    bool chosen() const { return chosen_; }

private:
    bool chosen_;
    bool placed_ = false;
};

}  // namespace nuvra::lab
