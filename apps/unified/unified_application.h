#pragma once

#include "apps/common/scaffold/scaffold_screens.h"
#include "apps/common/startup/scaffold_builder.h"

#include <QCoro/QCoroTask>

#include <functional>

class QWidget;

namespace nuvra {

inline constexpr char kUnifiedApplicationCode[] = "unified";
QString unifiedApplicationTitle();

// The core screens of this build.
ScaffoldScreenFactories unifiedScreens();

// Makes the unified application's root view.
QWidget* buildUnifiedScaffold(const ScaffoldInitialAppearance& appearance);

// The application's main: starts everything and puts the root view on
// screen through `startUi`. Throws when start-up fails before the UI.
QCoro::Task<> runUnifiedApplication(std::function<void(QWidget*)> startUi);

}  // namespace nuvra
