#pragma once

namespace nuvra::attendance {

// Reading a teacher's beacon on the student's device. Students check in by
// QR and code only, so nothing is asked of it yet.
class BleScanner {
public:
    virtual ~BleScanner() = default;
};

class PluginBleScanner final : public BleScanner {};

}  // namespace nuvra::attendance
