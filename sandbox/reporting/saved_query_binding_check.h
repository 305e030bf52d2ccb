#pragma once

#include "platform/common/json.h"

#include <QString>

#include <stdexcept>

namespace nuvra::sandbox::reporting {

// A binding the stand-in refuses, with the path of the offending part
// ("members[1].memberCode").
class BindingRejected : public std::runtime_error {
public:
    BindingRejected(QString code, QString path, const QString& message)
        : std::runtime_error(message.toStdString()), code(std::move(code)), path(std::move(path)) {}

    QString code;
    QString path;
};

// The stand-in's own reading of a saved query's binding: approved keys only,
// none of the authority keys at any depth, a known semantic model, and
// member codes from that model's catalog. Returns the model's catalog.
Json checkSavedQueryBinding(const Json& binding);

}  // namespace nuvra::sandbox::reporting
