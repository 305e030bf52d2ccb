#pragma once

#include <QByteArray>
#include <QString>

#include <variant>
#include <vector>

namespace nuvra {

struct FormFile {
    QByteArray bytes;
    QString fileName;
    QString contentType = QStringLiteral("application/octet-stream");
};

// Form fields in order; sent as multipart/form-data, or URL-encoded when the
// request's content type says so (files are not allowed there).
struct FormData {
    struct Field {
        QString name;
        std::variant<QString, FormFile> value;
    };
    std::vector<Field> fields;

    FormData& add(const QString& name, const QString& value);
    FormData& addFile(const QString& name, FormFile file);
};

struct EncodedBody {
    QByteArray bytes;
    QString contentType;  // with the boundary for multipart bodies
};

// Throws std::invalid_argument for a file in a URL-encoded form.
EncodedBody encodeMultipart(const FormData& form);
EncodedBody encodeUrlEncoded(const FormData& form);

}  // namespace nuvra
