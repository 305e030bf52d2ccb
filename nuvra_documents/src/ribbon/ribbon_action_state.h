#pragma once

#include "nuvra_documents/src/runtime/studio_command_result.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace nuvra::documents {

// How a ribbon control shows its item at this moment, and why it is not
// enabled when it is not.
struct RibbonActionState {
    bool visible = true;
    bool enabled = true;
    bool selected = false;
    std::optional<RibbonRejectReason> reject;

    static RibbonActionState protocolMismatch() { return {true, false, false, RibbonRejectReason::protocolMismatch}; }
    static RibbonActionState invalidContext() { return {false, false, false, RibbonRejectReason::invalidContext}; }

    QString text() const;
    std::size_t hash() const;

    friend bool operator==(const RibbonActionState&, const RibbonActionState&) = default;
};

}  // namespace nuvra::documents

template <>
struct std::hash<nuvra::documents::RibbonActionState> {
    std::size_t operator()(const nuvra::documents::RibbonActionState& state) const { return state.hash(); }
};
