#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace nuvra::sandbox {

// One part of a multipart/form-data body.
struct FormPart {
    QString name;
    std::optional<QString> fileName;  // set for file parts
    QByteArray contentType;           // "text/plain" when the part names none
    QByteArray data;
};

struct MultipartForm {
    std::vector<FormPart> parts;

    // First text field with that name.
    std::optional<QString> field(const QString& name) const;
    // First file part with that name.
    const FormPart* file(const QString& name) const;
};

// Parses a multipart/form-data body. Throws ApiError 400 INVALID_MULTIPART
// for a missing boundary, a part without a name, a body that does not end
// with the closing delimiter, or more than maxParts parts.
MultipartForm parseMultipartForm(const QByteArray& contentType, const QByteArray& body, int maxParts = 200);

// The boundary parameter of a Content-Type value; empty when there is none.
QByteArray multipartBoundary(const QByteArray& contentType);

}  // namespace nuvra::sandbox
