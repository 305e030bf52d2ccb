#pragma once

#include <QString>

namespace nuvra::dynamic_builder {

// Whose drafts are current: the signed-in user in one tenant; empty when
// nobody is signed in.
struct DraftOwner {
    QString tenantId;
    QString userId;

    bool operator==(const DraftOwner&) const = default;
};

}  // namespace nuvra::dynamic_builder
