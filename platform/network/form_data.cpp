/*
 * Turns a FormData into the bytes and content type of a request body. The add methods append
 * fields and return the form for chaining; the two encoders walk the fields in that order and
 * leave the form unchanged.
 */
#include "platform/network/form_data.h"

#include <QUrl>
#include <QUuid>

#include <stdexcept>

namespace nuvra {

namespace {

// Quotes and line breaks in names would end the header line or the value.
QByteArray dispositionValue(const QString& text) {
    QByteArray utf8 = text.toUtf8();
    // A file named a"b is sent as a%22b, so the quoted value ends where it should.
    utf8.replace("\"", "%22").replace("\r", "%0D").replace("\n", "%0A");
    return utf8;
}

QByteArray percentEncoded(const QString& text) { return QUrl::toPercentEncoding(text); }

}  // namespace

FormData& FormData::add(const QString& name, const QString& value) {
    fields.push_back(Field{name, value});
    return *this;
}

FormData& FormData::addFile(const QString& name, FormFile file) {
    fields.push_back(Field{name, std::move(file)});
    return *this;
}

EncodedBody encodeMultipart(const FormData& form) {
    // A fresh UUID for each body makes it practically impossible for a field's content to contain
    // the boundary. Id128 gives 32 hex digits without braces or dashes.
    const QByteArray boundary = "----nuvra-" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray body;
    for (const auto& field : form.fields) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + dispositionValue(field.name) + "\"";
        if (const auto* file = std::get_if<FormFile>(&field.value)) {
            body += "; filename=\"" + dispositionValue(file->fileName) + "\"\r\n";
            // The content type is escaped too, since a line break in it would start another header
            // line. The empty line after it ends the part's headers.
            body += "Content-Type: " + dispositionValue(file->contentType) + "\r\n\r\n";
            body += file->bytes;
        } else {
            body += "\r\n\r\n" + std::get<QString>(field.value).toUtf8();
        }
        // This line break belongs to the next delimiter, not to the content, so file bytes arrive
        // unchanged.
        body += "\r\n";
    }
    // The trailing "--" marks the end; a form without fields consists of this line alone.
    body += "--" + boundary + "--\r\n";
    return EncodedBody{body, QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(boundary)};
}

EncodedBody encodeUrlEncoded(const FormData& form) {
    QByteArray body;
    for (const auto& field : form.fields) {
        const auto* text = std::get_if<QString>(&field.value);
        if (text == nullptr) throw std::invalid_argument("A URL-encoded form cannot carry a file");
        // Every field adds at least "=", so an empty body means this is the first field.
        if (!body.isEmpty()) body += '&';
        // Encoding both sides keeps separators in the data apart from real ones: "a b" with "1&2"
        // gives "a%20b=1%262".
        body += percentEncoded(field.name) + '=' + percentEncoded(*text);
    }
    return EncodedBody{body, QStringLiteral("application/x-www-form-urlencoded")};
}

}  // namespace nuvra
