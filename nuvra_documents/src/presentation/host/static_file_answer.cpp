/*
 * Turns one HTTP request for the canvas folder into a complete answer in memory: status, headers
 * and body. answerCanvasRequest is the outer step; it settles OPTIONS itself, passes other methods
 * to answerStaticFile and then adds the shared headers to the result. answerStaticFile maps the
 * encoded path to a file under the root, and answerFile works out that file's validators, range
 * and body. The path is checked twice, since the segment check sees decoded names but not links,
 * while the canonical path check sees where links lead.
 */
#include "nuvra_documents/src/presentation/host/static_file_answer.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>

#include <optional>

namespace nuvra::documents {

namespace {

// The quoted GMT is plain text to Qt and sets no zone, so httpDate converts to UTC before
// formatting and parseHttpDate marks the result as UTC afterwards.
const char* const kHttpDate = "ddd, dd MMM yyyy hh:mm:ss 'GMT'";

// A refused path, a missing file and a file that cannot be opened share this answer, so the client
// cannot tell them apart.
StaticFileAnswer notFound() {
    StaticFileAnswer answer;
    answer.status = 404;
    answer.body = "Not Found";
    answer.setHeader("Content-Type", "text/plain; charset=utf-8");
    return answer;
}

// Takes one segment after percent-decoding: "a%2Fb" becomes "a/b" and is refused here, where it
// would otherwise turn into two path levels.
bool segmentAllowed(const QByteArray& decoded) {
    if (decoded == "." || decoded == ".." || decoded.contains('/') || decoded.contains('\0')) return false;
#ifdef Q_OS_WIN
    // On Windows a backslash also separates folders and a colon can name a drive; elsewhere both
    // are ordinary characters in a file name.
    if (decoded.contains('\\') || decoded.contains(':')) return false;
#endif
    return true;
}

// canonicalFilePath() is empty for a missing file, hence the first test. The added slash keeps
// siblings out: with the root "/srv/canvas", "/srv/canvas-old/a" does not start with
// "/srv/canvas/".
bool insideRoot(const QString& canonicalRoot, const QString& canonicalPath) {
    return !canonicalPath.isEmpty() &&
           (canonicalPath == canonicalRoot || canonicalPath.startsWith(canonicalRoot + QLatin1Char('/')));
}

// The table is asked first, so these types do not depend on the machine's MIME database. An empty
// result means unknown, and answerFile then sends no Content-Type.
QByteArray contentTypeOf(const QString& fileName) {
    static const QList<QPair<QString, QByteArray>> kWebTypes = {
        {QStringLiteral("html"), "text/html; charset=utf-8"},
        {QStringLiteral("htm"), "text/html; charset=utf-8"},
        {QStringLiteral("js"), "text/javascript; charset=utf-8"},
        {QStringLiteral("mjs"), "text/javascript; charset=utf-8"},
        {QStringLiteral("css"), "text/css; charset=utf-8"},
        {QStringLiteral("json"), "application/json"},
        {QStringLiteral("map"), "application/json"},
        {QStringLiteral("svg"), "image/svg+xml"},
        {QStringLiteral("png"), "image/png"},
        {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("jpeg"), "image/jpeg"},
        {QStringLiteral("gif"), "image/gif"},
        {QStringLiteral("webp"), "image/webp"},
        {QStringLiteral("ico"), "image/x-icon"},
        {QStringLiteral("woff"), "font/woff"},
        {QStringLiteral("woff2"), "font/woff2"},
        {QStringLiteral("ttf"), "font/ttf"},
        {QStringLiteral("otf"), "font/otf"},
        {QStringLiteral("wasm"), "application/wasm"},
        {QStringLiteral("txt"), "text/plain; charset=utf-8"},
    };
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const auto& [extension, type] : kWebTypes) {
        if (extension == suffix) return type;
    }
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    return type.isDefault() ? QByteArray() : type.name().toLatin1();
}

// The C locale keeps day and month names English, as HTTP dates need, whatever the user's
// language.
QByteArray httpDate(const QDateTime& time) { return QLocale::c().toString(time.toUTC(), QLatin1String(kHttpDate)).toLatin1(); }

std::optional<QDateTime> parseHttpDate(const QByteArray& text) {
    QDateTime time = QLocale::c().toDateTime(QString::fromLatin1(text.trimmed()), QLatin1String(kHttpDate));
    if (!time.isValid()) return std::nullopt;
    // Changes the zone but not the clock reading: "10:00:00 GMT" stays 10:00 instead of being
    // shifted from local time.
    time.setTimeSpec(Qt::UTC);
    return time;
}

// Byte range [first, last] of one "bytes=" range; none when the header
// asks for no single range this handler serves (the whole file is sent).
struct ByteRange {
    qint64 first = 0;
    qint64 last = 0;
    // False leads to a 416 answer; first and last are then not used.
    bool satisfiable = true;
};

// Without a result the header is ignored and the whole file is sent. For 1000 bytes, "bytes=200-"
// gives 200 to 999, "bytes=-300" gives 700 to 999, "bytes=900-5000" gives 900 to 999, and
// "bytes=1000-" is not satisfiable.
std::optional<ByteRange> parseRange(const QByteArray& header, qint64 size) {
    if (!header.startsWith("bytes=") || header.contains(',')) return std::nullopt;
    const QByteArray bounds = header.mid(6).trimmed();
    const qsizetype dash = bounds.indexOf('-');
    if (dash < 0) return std::nullopt;
    const QByteArray from = bounds.left(dash).trimmed();
    const QByteArray to = bounds.mid(dash + 1).trimmed();
    bool okFrom = true;
    bool okTo = true;
    ByteRange range;
    if (from.isEmpty()) {
        const qint64 suffix = to.toLongLong(&okTo);
        if (!okTo || suffix <= 0) return std::nullopt;
        // A suffix longer than the file means the whole file: the last 300 of 200 bytes start at
        // 0, not at -100.
        range.first = qMax<qint64>(0, size - suffix);
        range.last = size - 1;
    } else {
        range.first = from.toLongLong(&okFrom);
        range.last = to.isEmpty() ? size - 1 : qMin(to.toLongLong(&okTo), size - 1);
        if (!okFrom || !okTo || range.first < 0) return std::nullopt;
        // Compares the end as requested, not as clamped. "5-2" is ignored as malformed, while
        // "1000-2000" on 1000 bytes must go on to the 416 case although its clamped end, 999, lies
        // before its start.
        if (!to.isEmpty() && to.toLongLong() < range.first) return std::nullopt;
    }
    range.satisfiable = size > 0 && range.first < size && range.first <= range.last;
    return range;
}

// Compares weakly, as If-None-Match asks: W/"400-ff" matches "400-ff". Both sides keep their
// quotes.
bool etagMatches(const QByteArray& ifNoneMatch, const QByteArray& etag) {
    for (QByteArray candidate : ifNoneMatch.split(',')) {
        candidate = candidate.trimmed();
        if (candidate.startsWith("W/")) candidate = candidate.mid(2);
        if (candidate == "*" || candidate == etag) return true;
    }
    return false;
}

// The caller must have checked the file against the root. Conditional headers are settled before
// the range, so a client with a current copy gets 304 even when it asks for a part.
StaticFileAnswer answerFile(const QFileInfo& file, const StaticFileRequest& request, bool entryPage) {
    QFile content(file.absoluteFilePath());
    if (!content.open(QIODevice::ReadOnly)) return notFound();
    const qint64 size = content.size();
    const QDateTime modified = file.lastModified().toUTC();
    // Size and modification time in hex: 1024 bytes changed 255 ms after the epoch give "400-ff".
    // The content is not hashed.
    const QByteArray etag = '"' + QByteArray::number(size, 16) + '-' + QByteArray::number(modified.toMSecsSinceEpoch(), 16) + '"';

    StaticFileAnswer answer;
    if (const QByteArray type = contentTypeOf(file.fileName()); !type.isEmpty()) answer.setHeader("Content-Type", type);
    answer.setHeader("Last-Modified", httpDate(modified));
    answer.setHeader("ETag", etag);
    answer.setHeader("Accept-Ranges", "bytes");
    if (entryPage) answer.setHeader("Content-Security-Policy", canvasContentSecurityPolicy());
    answer.writeBody = request.method != "HEAD";

    const QByteArray ifNoneMatch = request.header("if-none-match");
    bool unchanged = false;
    // If-None-Match wins; the date counts only when that header is absent or empty.
    if (!ifNoneMatch.isEmpty()) {
        unchanged = etagMatches(ifNoneMatch, etag);
    } else if (const auto since = parseHttpDate(request.header("if-modified-since"))) {
        // HTTP dates carry whole seconds. A file changed at 10:00:00.700 is announced as 10:00:00,
        // and comparing milliseconds would make it look newer on each request.
        unchanged = modified.toSecsSinceEpoch() <= since->toSecsSinceEpoch();
    }
    if (unchanged) {
        answer.status = 304;
        answer.writeBody = false;
        return answer;
    }

    if (const auto range = parseRange(request.header("range"), size)) {
        if (!range->satisfiable) {
            answer.status = 416;
            answer.setHeader("Content-Range", "bytes */" + QByteArray::number(size));
            answer.setHeader("Content-Length", "0");
            return answer;
        }
        content.seek(range->first);
        answer.status = 206;
        answer.body = content.read(range->last - range->first + 1);
        answer.setHeader("Content-Range", "bytes " + QByteArray::number(range->first) + '-' + QByteArray::number(range->last) +
                                              '/' + QByteArray::number(size));
    } else {
        answer.body = content.readAll();
    }
    // Must come before the clearing below, so that HEAD reports the length GET would send.
    answer.setHeader("Content-Length", QByteArray::number(answer.body.size()));
    if (!answer.writeBody) answer.body.clear();
    return answer;
}

}  // namespace

QByteArray headerIn(const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& name) {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    }
    return {};
}

QByteArray StaticFileRequest::header(const QByteArray& name) const { return headerIn(headers, name); }

// Replaces a header of the same name in any case, so one set through here does not appear twice;
// the new spelling is kept.
void StaticFileAnswer::setHeader(const QByteArray& name, const QByteArray& value) {
    for (auto& [key, existing] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            key = name;
            existing = value;
            return;
        }
    }
    headers.append({name, value});
}

QByteArray StaticFileAnswer::header(const QByteArray& name) const { return headerIn(headers, name); }

// Scripts and connections are held to the page's own origin. Inline code is allowed for styles
// only, and data: and blob: sources for images only.
QByteArray canvasContentSecurityPolicy() {
    return "default-src 'self'; script-src 'self'; connect-src 'self'; img-src 'self' data: blob:; "
           "style-src 'self' 'unsafe-inline'; font-src 'self'; object-src 'none'; frame-src 'none'; base-uri 'none'; "
           "form-action 'none'";
}

StaticFileAnswer answerStaticFile(const QString& canonicalRoot, const StaticFileRequest& request) {
    const QByteArray prefix = QByteArray(kCanvasPathPrefix.data(), kCanvasPathPrefix.size());
    const QByteArray& path = request.encodedPath;
    // The slash matters: "/document-studio-x" shares the prefix's letters but is not under it.
    if (path != prefix && !path.startsWith(prefix + '/')) return notFound();

    QStringList segments;
    // Split before decoding, so an encoded slash cannot create a segment. Leading, trailing and
    // doubled slashes leave empty pieces, which are skipped.
    for (const QByteArray& encoded : path.mid(prefix.size()).split('/')) {
        if (encoded.isEmpty()) continue;
        const QByteArray decoded = QByteArray::fromPercentEncoding(encoded);
        if (!segmentAllowed(decoded)) return notFound();
        segments.append(QString::fromUtf8(decoded));
    }
    const QString target =
        segments.isEmpty() ? canonicalRoot : canonicalRoot + QLatin1Char('/') + segments.join(QLatin1Char('/'));
    const QFileInfo info(target);
    if (!info.exists() || !insideRoot(canonicalRoot, info.canonicalFilePath())) return notFound();

    if (info.isDir()) {
        // A page's relative links resolve from the last slash. Without the redirect, "canvas.js"
        // on "/document-studio" would be requested as "/canvas.js", outside the prefix.
        if (!path.endsWith('/')) {
            StaticFileAnswer redirect;
            redirect.status = 301;
            QByteArray location = path + '/';
            if (!request.encodedQuery.isEmpty()) location += '?' + request.encodedQuery;
            redirect.setHeader("Location", location);
            redirect.setHeader("Content-Length", "0");
            return redirect;
        }
        const QFileInfo index(info.absoluteFilePath() + QStringLiteral("/index.html"));
        // The index file can itself be a link out of the root, so the folder's own check is not
        // enough.
        if (!index.isFile() || !insideRoot(canonicalRoot, index.canonicalFilePath())) return notFound();
        return answerFile(index, request, segments.isEmpty());
    }
    if (!info.isFile()) return notFound();
    // Only the root's index.html counts as the entry page, whether asked for by name or through
    // the folder; one in a subfolder gets no policy header.
    return answerFile(info, request, segments == QStringList{QStringLiteral("index.html")});
}

StaticFileAnswer answerCanvasRequest(const QString& canonicalRoot, const StaticFileRequest& request) {
    StaticFileAnswer answer;
    if (request.method == "OPTIONS") {
        answer.setHeader("Content-Length", "0");
    } else {
        answer = answerStaticFile(canonicalRoot, request);
    }
    // Added last because the assignment above replaces the whole answer, headers included.
    answer.setHeader("Access-Control-Allow-Origin", "*");
    answer.setHeader("Access-Control-Allow-Methods", "GET, HEAD, OPTIONS");
    answer.setHeader("Access-Control-Allow-Headers", "*");
    answer.setHeader("X-Content-Type-Options", "nosniff");
    return answer;
}

}  // namespace nuvra::documents
