#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace nuvra::theme {

// A compiled package holds no variant for the requested key.
class MissingThemeVariantException : public std::runtime_error {
public:
    MissingThemeVariantException(QString requested, QStringList available);

    const QString& requested() const { return requested_; }
    const QStringList& available() const { return available_; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    QString requested_;
    QStringList available_;
};

}  // namespace nuvra::theme
