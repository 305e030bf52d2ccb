/*
 * Parses one HTTP request step by step from bytes that may arrive in pieces of any size. Each
 * feed() takes what it can use off the front of the caller's buffer and says what is still needed;
 * bytes after the request stay there for the next one. The head is parsed, shown to the head check
 * and then searched for how the body is framed, by length or in chunks. Complete and Refused are
 * final until reset(), so feeding again in either state changes nothing.
 */
#include "sandbox/http_request_reader.h"

#include <algorithm>

namespace nuvra::sandbox {

namespace {

constexpr qsizetype kMaxChunkLine = 1024;
// Counts all trailer lines of a request together, with their line ends.
constexpr qsizetype kMaxTrailerBytes = 8 * 1024;

bool isTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // The punctuation HTTP permits in a token, which is the form of methods and header names.
    // Spaces, colons and control characters are not among it.
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(const QByteArray& text) { return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenChar); }

bool hasControl(const QByteArray& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Through the unsigned value, bytes from 0x80 up are not mistaken for negative numbers
        // below 0x20; non-ASCII text passes, and so does a tab.
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7f;
    });
}

bool isKnownMethod(const QByteArray& method) {
    for (const char* known : {"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE", "OPTIONS"}) {
        // The comparison is case-sensitive, as HTTP methods are: "get" is a valid token but not a
        // known method.
        if (method == known) return true;
    }
    return false;
}

// Whole decimal digits only, no sign or spaces, within qint64.
std::optional<qint64> decimal(const QByteArray& text) {
    // 18 digits reach at most 999999999999999999, well below the qint64 limit, so the conversion
    // cannot overflow.
    if (text.isEmpty() || text.size() > 18 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return text.toLongLong();
}

std::optional<qint64> hexadecimal(const QByteArray& text) {
    // 15 hex digits are 60 bits and always fit a qint64.
    if (text.isEmpty() || text.size() > 15) return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 16);
    // toLongLong() accepts a sign, which a chunk size may not have. The explicit test also catches
    // "-0", whose value would pass as 0.
    if (!ok || value < 0 || text.startsWith('+') || text.startsWith('-')) return std::nullopt;
    return value;
}

}  // namespace

// The name must be given in lower case, as parseHead() stores it. The first of several equal
// headers wins, and a missing header looks the same as an empty one.
QByteArray WireRequest::header(const QByteArray& lowerName) const {
    for (const auto& h : headers) {
        if (h.first == lowerName) return h.second;
    }
    return {};
}

bool WireRequest::keepAlive() const {
    const QByteArray connection = header("connection").toLower();
    // The defaults differ: HTTP/1.0 closes unless asked to keep the connection, HTTP/1.1 keeps it
    // unless asked to close.
    if (version == "HTTP/1.0") return connection.contains("keep-alive");
    return !connection.contains("close");
}

bool WireRequest::expectsContinue() const { return header("expect").toLower() == "100-continue"; }

HttpRequestReader::HttpRequestReader(Limits limits, BodyLimit bodyLimit, HeadCheck headCheck)
    : limits(limits), bodyLimit(std::move(bodyLimit)), headCheck(std::move(headCheck)) {}

// Clears what belongs to one request; the limits and callbacks stay. The caller's buffer is not
// touched and may already hold the next request.
void HttpRequestReader::reset() {
    state = State::Head;
    current = WireRequest{};
    refused = WireRefusal{};
    maxBody = remaining = 0;
    trailerBytes = 0;
}

// Every refusal ends here, so the stored reason and the state always change together.
HttpRequestReader::Progress HttpRequestReader::refuse(const WireRefusal& refusal) {
    refused = refusal;
    state = State::Refused;
    return Progress::Refused;
}

HttpRequestReader::Progress HttpRequestReader::refuse(int status, const char* code, const char* message) {
    return refuse(WireRefusal{status, QString::fromLatin1(code), QString::fromLatin1(message)});
}

HttpRequestReader::Progress HttpRequestReader::feed(QByteArray& input) {
    switch (state) {
    case State::Complete: return Progress::Complete;
    case State::Refused: return Progress::Refused;
    case State::Head: return readHead(input);
    default: return readBody(input);
    }
}

HttpRequestReader::Progress HttpRequestReader::readHead(QByteArray& input) {
    // Blank lines before a request line are left over from a previous body.
    qsizetype skip = 0;
    while (skip + 1 < input.size() && input[skip] == '\r' && input[skip + 1] == '\n') skip += 2;
    if (skip > 0) input.remove(0, skip);
    const qsizetype end = input.indexOf("\r\n\r\n");
    // The limit includes the blank line that ends the head. With a limit of 100, an end found at
    // 96 just fits (96 + 4) and one at 97 is refused.
    if (end < 0 || end + 4 > limits.maxHeadBytes) {
        // Without an end in sight, a buffer that has reached the limit can no longer hold a head
        // that fits, so there is no point in waiting for more.
        if (input.size() >= limits.maxHeadBytes || end >= 0) {
            return refuse(431, "HEADERS_TOO_LARGE", "The request line and headers are too large.");
        }
        return Progress::NeedHead;
    }
    // The last header's own CRLF belongs to the separator, so the head is cut without it;
    // parseHead() counts on that for its last line.
    const QByteArray head = input.left(end);
    input.remove(0, end + 4);
    if (auto refusal = parseHead(head)) return refuse(*refusal);
    // The order matters: the check needs the parsed headers, and its refusal comes before the body
    // limit is asked for or any body byte is read.
    if (headCheck) {
        if (auto refusal = headCheck(current)) return refuse(*refusal);
    }
    if (auto refusal = chooseFraming()) return refuse(*refusal);
    if (state == State::Fixed && remaining == 0) {
        state = State::Complete;
        return Progress::Complete;
    }
    // The first part of the body has often arrived together with the head.
    return readBody(input);
}

std::optional<WireRefusal> HttpRequestReader::parseHead(const QByteArray& head) {
    auto bad = [](const char* code, const char* message, int status = 400) {
        return WireRefusal{status, QString::fromLatin1(code), QString::fromLatin1(message)};
    };
    const QList<QByteArray> lines = head.split('\n');
    QList<QByteArray> clean;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // Every line but the last ends in CR; a bare LF is not a line break here.
        if (i + 1 < lines.size()) {
            if (!line.endsWith('\r')) return bad("MALFORMED_REQUEST", "Lines must end with CRLF.");
            line.chop(1);
        }
        // Only the CR directly before a LF has been removed, so any other is inside the line.
        if (line.contains('\r')) return bad("MALFORMED_REQUEST", "Stray carriage return in the request head.");
        clean.append(line);
    }

    const QList<QByteArray> parts = clean.first().split(' ');
    // Each single space splits, so two in a row give an empty extra part: "GET  / HTTP/1.1" has
    // four parts and is refused.
    if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty()) {
        return bad("MALFORMED_REQUEST", "The request line is not valid.");
    }
    current.method = parts[0];
    current.target = parts[1];
    current.version = parts[2];
    if (!isToken(current.method)) return bad("MALFORMED_REQUEST", "The request method is not valid.");
    if (current.version != "HTTP/1.1" && current.version != "HTTP/1.0") {
        if (current.version.startsWith("HTTP/")) return bad("HTTP_VERSION_NOT_SUPPORTED", "Only HTTP/1.1 is served.", 505);
        return bad("MALFORMED_REQUEST", "The request line is not valid.");
    }
    // Only a path is accepted; a full URL or the "*" form of OPTIONS is refused.
    if (!current.target.startsWith('/') || hasControl(current.target)) {
        return bad("INVALID_TARGET", "The request target must be a path.");
    }
    // Comes after the syntax checks, so a malformed request gets 400 and only a well-formed one
    // with an unknown method gets 501.
    if (!isKnownMethod(current.method)) return bad("METHOD_NOT_IMPLEMENTED", "This request method is not served.", 501);

    // The first line is the request line and does not count as a header.
    if (clean.size() - 1 > limits.maxHeaderCount) {
        return bad("HEADERS_TOO_LARGE", "The request has too many headers.", 431);
    }
    for (qsizetype i = 1; i < clean.size(); ++i) {
        const QByteArray& line = clean[i];
        const qsizetype colon = line.indexOf(':');
        if (line.startsWith(' ') || line.startsWith('\t'))
            return bad("MALFORMED_REQUEST", "Folded header lines are not accepted.");
        // Covers both a line without a colon (-1) and one that starts with it (0).
        if (colon <= 0) return bad("MALFORMED_REQUEST", "A header line has no name.");
        const QByteArray name = line.left(colon);
        const QByteArray value = line.mid(colon + 1).trimmed();
        // The name is not trimmed: in "Host : x" the space before the colon makes it no token, and
        // the request is refused.
        if (!isToken(name) || hasControl(value)) return bad("MALFORMED_REQUEST", "A header is not valid.");
        // Repeated headers are all kept in order; chooseFraming() depends on seeing each of them.
        current.headers.append({name.toLower(), value});
    }
    return std::nullopt;
}

std::optional<WireRefusal> HttpRequestReader::chooseFraming() {
    auto bad = [](int status, const char* code, const char* message) {
        return WireRefusal{status, QString::fromLatin1(code), QString::fromLatin1(message)};
    };
    std::optional<qint64> declared;
    bool chunked = false;
    for (const auto& [name, value] : current.headers) {
        if (name == "content-length") {
            const auto length = decimal(value);
            // The same length stated twice is accepted: 5 and 5 pass, 5 and 6 do not. Both values
            // in one header, "5, 5", are not plain digits and are refused.
            if (!length || (declared && *declared != *length))
                return bad(400, "INVALID_CONTENT_LENGTH", "Content-Length is not valid.");
            declared = length;
        } else if (name == "transfer-encoding") {
            // The value must be "chunked" alone and appear once, so "gzip, chunked" is refused as
            // well.
            if (value.toLower() != "chunked" || chunked) {
                return bad(501, "TRANSFER_ENCODING_NOT_SUPPORTED", "Only the chunked transfer coding is served.");
            }
            chunked = true;
        }
    }
    // The two could put the end of the body in different places, and the next request would then
    // be read from the wrong byte.
    if (chunked && declared) return bad(400, "MALFORMED_REQUEST", "Content-Length and Transfer-Encoding together.");
    // Asked per request, once the target and headers are known. Without a callback the limit is 0
    // and any body is too large.
    maxBody = bodyLimit ? bodyLimit(current) : 0;
    WireRefusal tooLarge = bad(413, "PAYLOAD_TOO_LARGE", "The request body is too large.");
    tooLarge.maxBodyBytes = maxBody;
    // A chunked body does not state its total in advance, so readBody() checks the limit at each
    // chunk size.
    if (chunked) {
        state = State::ChunkSize;
        return std::nullopt;
    }
    remaining = declared.value_or(0);
    // A body of exactly maxBody bytes is allowed. A larger one is refused on its declared length,
    // before any of it is stored.
    if (remaining > maxBody) return tooLarge;
    state = State::Fixed;
    return std::nullopt;
}

// Moves from state to state as far as the input allows. A step that runs out of bytes returns
// NeedBody with the state kept, and the next feed() resumes there.
HttpRequestReader::Progress HttpRequestReader::readBody(QByteArray& input) {
    while (true) {
        switch (state) {
        case State::Fixed:
        case State::ChunkData: {
            // Takes no more than belongs to this body or chunk. With 10 bytes remaining and 4 in
            // the buffer it takes 4 and waits for 6; with 15 in the buffer it leaves 5 behind.
            const qsizetype take = qsizetype(std::min<qint64>(remaining, input.size()));
            current.body.append(input.constData(), take);
            input.remove(0, take);
            remaining -= take;
            if (remaining > 0) return Progress::NeedBody;
            if (state == State::Fixed) {
                state = State::Complete;
                return Progress::Complete;
            }
            state = State::ChunkEnd;
            break;
        }
        case State::ChunkEnd:
            // The CR and LF may arrive in separate reads, so a single byte is not yet judged.
            if (input.size() < 2) return Progress::NeedBody;
            if (!input.startsWith("\r\n")) return refuse(400, "MALFORMED_CHUNK", "A chunk does not end with CRLF.");
            input.remove(0, 2);
            state = State::ChunkSize;
            break;
        case State::ChunkSize: {
            const qsizetype end = input.indexOf("\r\n");
            if (end < 0) {
                if (input.size() > kMaxChunkLine) return refuse(400, "MALFORMED_CHUNK", "A chunk size line is too long.");
                return Progress::NeedBody;
            }
            QByteArray line = input.left(end);
            input.remove(0, end + 2);
            // Anything after a semicolon is a chunk extension and is ignored: "1a;name=x" means 26
            // bytes.
            if (const qsizetype semicolon = line.indexOf(';'); semicolon >= 0) line.truncate(semicolon);
            const auto size = hexadecimal(line.trimmed());
            if (!size) return refuse(400, "MALFORMED_CHUNK", "A chunk size is not valid.");
            // Written as a subtraction so that no sum can overflow. With a limit of 100 and 60
            // bytes stored, a chunk of 40 passes and one of 41 is refused before its data is read.
            if (*size > maxBody - current.body.size()) {
                return refuse(WireRefusal{413, QStringLiteral("PAYLOAD_TOO_LARGE"),
                                          QStringLiteral("The request body is too large."), maxBody});
            }
            remaining = *size;
            // A chunk of size 0 marks the end of the data; only trailer lines can follow.
            state = *size == 0 ? State::Trailers : State::ChunkData;
            break;
        }
        case State::Trailers: {
            const qsizetype end = input.indexOf("\r\n");
            if (end < 0) {
                // The unfinished line counts too, so trailers cannot grow without bound by never
                // ending a line.
                if (trailerBytes + input.size() > kMaxTrailerBytes) {
                    return refuse(431, "HEADERS_TOO_LARGE", "The request trailers are too large.");
                }
                return Progress::NeedBody;
            }
            // Trailer lines are counted and thrown away; they do not join the request's headers.
            trailerBytes += end + 2;
            input.remove(0, end + 2);
            if (trailerBytes > kMaxTrailerBytes) return refuse(431, "HEADERS_TOO_LARGE", "The request trailers are too large.");
            // An empty line ends the trailers and with them the request. Without trailers it
            // directly follows the "0" line.
            if (end == 0) {
                state = State::Complete;
                return Progress::Complete;
            }
            break;
        }
        case State::Complete: return Progress::Complete;
        case State::Refused: return Progress::Refused;
        case State::Head: return Progress::NeedHead;
        }
    }
}

}  // namespace nuvra::sandbox
