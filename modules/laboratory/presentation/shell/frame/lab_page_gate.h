#pragma once

#include <QString>

namespace nuvra::lab {

class LabShellState;

// Whether the shell shows `pageId` or its access-denied face. Denies what
// it cannot place: a page outside the catalog takes the rule of its parent
// page; only My Work, task pages, notifications and support are open to
// every signed-in user.
bool labPageIsOpen(const LabShellState& state, const QString& pageId);

}  // namespace nuvra::lab
