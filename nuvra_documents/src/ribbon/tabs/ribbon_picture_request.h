#pragma once

#include <QCoro/QCoroTask>

class QWidget;

namespace nuvra::documents {

// Asks the studio's image picker for a picture. The desktop picker yields
// none, so nothing follows; a failure to ask is shown in a snack bar while
// `context` is still on screen.
QCoro::Task<> askForPicture(QWidget* context);

}  // namespace nuvra::documents
