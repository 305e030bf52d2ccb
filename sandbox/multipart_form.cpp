/*
 * Splits a multipart/form-data body into named parts held in memory. The boundary is taken from
 * the Content-Type value, then the parser walks from delimiter to delimiter, cutting out the bytes
 * between two of them and reading each slice as headers plus data. Malformed input leaves through
 * one helper that throws, so a caller gets either a complete form or an ApiError, not a partial
 * result.
 */
#include "sandbox/multipart_form.h"

#include "sandbox/api_error.h"

#include <QList>
#include <QUrl>

namespace nuvra::sandbox {

namespace {

// Being noreturn, it lets the callers go on after a failed check without a return of their own.
[[noreturn]] void refuse(const QString& why) { throw ApiError::badRequest(QStringLiteral("INVALID_MULTIPART"), why); }

// Splits "a; b=1; c=\"x;y\"" into its items, honouring quotes.
QList<QByteArray> splitParameters(const QByteArray& value) {
    QList<QByteArray> items;
    QByteArray current;
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // Inside quotes a backslash and the character after it are copied together, so an escaped
        // quote does not end the quoted text. The backslash is kept here, because unquote removes
        // it later.
        if (quoted && c == '\\' && i + 1 < value.size()) {
            current += c;
            current += value[++i];
            continue;
        }
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted) {
            items.append(current.trimmed());
            current.clear();
        } else {
            current += c;
        }
    }
    // The last item has no semicolon after it. Appending it here also means that the list has at
    // least one entry, an empty one for an empty value.
    items.append(current.trimmed());
    return items;
}

QByteArray unquote(QByteArray value) {
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
        QByteArray out;
        for (qsizetype i = 1; i + 1 < value.size(); ++i) {
            // The escape is dropped only if another character stands before the closing quote. In
            // "a\" (four characters) the backslash is at index 2, and 2 + 2 is not below 4, so it
            // is kept as text and the result is a\.
            if (value[i] == '\\' && i + 2 < value.size()) ++i;
            out += value[i];
        }
        return out;
    }
    return value;
}

std::optional<QByteArray> parameter(const QList<QByteArray>& items, const QByteArray& name) {
    // Starts at 1 because item 0 is the media type or disposition itself. The whole name is
    // compared, so "filename" does not match "filename*", and the first match wins.
    for (qsizetype i = 1; i < items.size(); ++i) {
        const qsizetype eq = items[i].indexOf('=');
        if (eq < 0) continue;
        if (items[i].left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) return unquote(items[i].mid(eq + 1));
    }
    return std::nullopt;
}

FormPart readPart(const QByteArray& raw) {
    // Every part needs at least its Content-Disposition header.
    const qsizetype headEnd = raw.indexOf("\r\n\r\n");
    if (headEnd < 0) refuse(QStringLiteral("A part has no header end."));
    const QByteArray head = raw.left(headEnd);
    FormPart part;
    part.contentType = "text/plain";
    part.data = raw.mid(headEnd + 4);
    bool named = false;
    // Splitting at the line feed leaves a carriage return at the end of each line, which trimmed()
    // takes off.
    for (const QByteArray& line : head.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty()) continue;
        const qsizetype colon = trimmed.indexOf(':');
        // Refuses a line without a colon (-1) as well as one that starts with it (0) and so has an
        // empty header name.
        if (colon <= 0) refuse(QStringLiteral("A part header is malformed."));
        const QByteArray name = trimmed.left(colon).trimmed().toLower();
        const QByteArray value = trimmed.mid(colon + 1).trimmed();
        if (name == "content-disposition") {
            const QList<QByteArray> items = splitParameters(value);
            if (items.value(0).toLower() != "form-data") refuse(QStringLiteral("A part is not form-data."));
            if (const auto n = parameter(items, "name")) {
                part.name = QString::fromUtf8(*n);
                named = true;
            }
            // The extended form is looked up first, so it wins when a part carries both. For
            // UTF-8''a%20b.txt the second apostrophe is at index 6, and decoding starts at 7 and
            // gives "a b.txt". With fewer than two apostrophes the whole value is decoded.
            if (const auto extended = parameter(items, "filename*")) {
                // RFC 5987: charset'language'percent-encoded
                const qsizetype second = extended->indexOf('\'', extended->indexOf('\'') + 1);
                part.fileName = QUrl::fromPercentEncoding(second < 0 ? *extended : extended->mid(second + 1));
            } else if (const auto f = parameter(items, "filename")) {
                part.fileName = QString::fromUtf8(*f);
            }
        } else if (name == "content-type") {
            part.contentType = value;
        }
    }
    // A name that is present but empty is refused just like a missing one.
    if (!named || part.name.isEmpty()) refuse(QStringLiteral("A part has no name."));
    return part;
}

// The next CRLF + "--" + boundary that really is a delimiter: followed by
// "--", or by optional blanks and CRLF. Look-alikes in the data are skipped.
qsizetype nextDelimiter(const QByteArray& body, const QByteArray& inner, qsizetype from) {
    for (qsizetype at = body.indexOf(inner, from); at >= 0; at = body.indexOf(inner, at + 1)) {
        qsizetype after = at + inner.size();
        // mid() past the end gives an empty array, so a match at the very end of the body needs no
        // bounds check.
        if (body.mid(after, 2) == "--") return at;
        while (after < body.size() && (body[after] == ' ' || body[after] == '\t')) ++after;
        if (body.mid(after, 2) == "\r\n") return at;
    }
    return -1;
}

}  // namespace

// An empty result covers another media type, a missing boundary and one of unusable length alike;
// parseMultipartForm refuses all three with the same message.
QByteArray multipartBoundary(const QByteArray& contentType) {
    const QList<QByteArray> items = splitParameters(contentType);
    if (items.value(0).trimmed().toLower() != "multipart/form-data") return {};
    const QByteArray boundary = parameter(items, "boundary").value_or(QByteArray());
    // RFC 2046: 1 to 70 characters.
    if (boundary.isEmpty() || boundary.size() > 70) return {};
    return boundary;
}

std::optional<QString> MultipartForm::field(const QString& name) const {
    for (const FormPart& p : parts) {
        // Whether fileName is set separates files from text, not whether it has characters: a part
        // with filename="" still counts as a file.
        if (p.name == name && !p.fileName) return QString::fromUtf8(p.data);
    }
    return std::nullopt;
}

const FormPart* MultipartForm::file(const QString& name) const {
    for (const FormPart& p : parts) {
        // The pointer refers into parts, so it holds only while the form lives and its vector is
        // not changed.
        if (p.name == name && p.fileName) return &p;
    }
    return nullptr;
}

MultipartForm parseMultipartForm(const QByteArray& contentType, const QByteArray& body, int maxParts) {
    const QByteArray boundary = multipartBoundary(contentType);
    if (boundary.isEmpty()) refuse(QStringLiteral("The body is not multipart/form-data with a boundary."));
    const QByteArray delimiter = "--" + boundary;
    // The CRLF before a delimiter belongs to the delimiter and not to the data, so a part written
    // as "1", CRLF, "--XyZ" has the data "1".
    const QByteArray inner = "\r\n" + delimiter;

    // The first delimiter may open the body or follow a preamble line.
    qsizetype pos;
    if (body.startsWith(delimiter)) {
        pos = delimiter.size();
    } else {
        const qsizetype found = body.indexOf(inner);
        if (found < 0) refuse(QStringLiteral("The boundary does not occur in the body."));
        pos = found + inner.size();
    }

    MultipartForm form;
    // At the top of each pass pos stands just behind a delimiter. Each pass moves it past at least
    // one more, so the loop ends by returning or by a refusal.
    while (true) {
        // After a delimiter: "--" closes, CRLF opens the next part
        // (transport padding of spaces and tabs is allowed before it).
        if (body.mid(pos, 2) == "--") return form;
        while (pos < body.size() && (body[pos] == ' ' || body[pos] == '\t')) ++pos;
        if (body.mid(pos, 2) != "\r\n") refuse(QStringLiteral("A boundary line is malformed."));
        pos += 2;
        const qsizetype next = nextDelimiter(body, inner, pos);
        if (next < 0) refuse(QStringLiteral("The body has no closing boundary."));
        // Checked before the part is read and added. With maxParts at 5 the fifth part passes, as
        // four are stored by then, and a sixth is refused.
        if (int(form.parts.size()) >= maxParts) refuse(QStringLiteral("The body has too many parts."));
        form.parts.push_back(readPart(body.mid(pos, next - pos)));
        pos = next + inner.size();
    }
}

}  // namespace nuvra::sandbox
