#pragma once

namespace nuvra::attendance {

// Reading a teacher's NFC tag on the student's device; nothing is asked of it yet.
class NfcReader {
public:
    virtual ~NfcReader() = default;
};

class PluginNfcReader final : public NfcReader {};

}  // namespace nuvra::attendance
