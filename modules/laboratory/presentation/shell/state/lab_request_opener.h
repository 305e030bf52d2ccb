#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace nuvra::lab {

// Opens a request's detail from a screen that knows only the request's uuid:
// the shell's detail page inside a laboratory shell, else the page the
// installed opener shows. A blank uuid opens nothing.
void openLabRequestDetail(QWidget* origin, const QString& requestUuid);

// How a request is opened outside a laboratory shell; the request detail
// installs its loader here when the module registers.
using LabStandaloneRequestOpener = std::function<void(QWidget* origin, const QString& requestUuid)>;
void setLabStandaloneRequestOpener(LabStandaloneRequestOpener opener);

}  // namespace nuvra::lab
