#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace nuvra {

// Signs out of a workspace: through the host's sign-out when it has one
// (it also resets the appearance), else the session ends here and the
// sign-in screen shows. Only one of the two ever runs: a second sign-out,
// run after the first, could end the session of whoever signs in meanwhile.
void signOutOfWorkspace(QWidget* from, const std::function<void()>& hostSignOut, const QString& what);

}  // namespace nuvra
