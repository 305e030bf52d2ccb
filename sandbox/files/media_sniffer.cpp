/*
 * Compares the leading bytes with known signatures, then tries SVG and text, and ends with a
 * general binary type. The exact signatures come first because the later tests are looser. At most
 * the first 4096 bytes are looked at.
 */
#include "sandbox/files/media_sniffer.h"

#include <QStringDecoder>

namespace nuvra::sandbox {

namespace {

// Takes a length because a signature may hold zero bytes, as the icon's does.
bool startsWith(const QByteArray& bytes, const char* prefix, qsizetype length) {
    return bytes.size() >= length && bytes.left(length) == QByteArray(prefix, length);
}

bool looksLikeText(const QByteArray& bytes) {
    // A zero byte is valid UTF-8, so the decoder alone wouldn't reject it.
    if (bytes.contains('\0')) return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Decoding happens on this conversion to QString, so hasError() has to be asked afterwards.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError() && !text.isEmpty();
}

}  // namespace

QByteArray sniffMediaType(const QByteArray& bytes) {
    if (startsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) return "image/png";
    if (startsWith(bytes, "\xff\xd8\xff", 3)) return "image/jpeg";
    if (startsWith(bytes, "GIF87a", 6) || startsWith(bytes, "GIF89a", 6)) return "image/gif";
    if (startsWith(bytes, "RIFF", 4) && bytes.mid(8, 4) == "WEBP") return "image/webp";
    if (startsWith(bytes, "\x00\x00\x01\x00", 4)) return "image/x-icon";
    if (startsWith(bytes, "%PDF-", 5)) return "application/pdf";
    if (startsWith(bytes, "RIFF", 4) && bytes.mid(8, 4) == "WAVE") return "audio/wav";
    if (startsWith(bytes, "ID3", 3)) return "audio/mpeg";
    // The box length comes first, so the name is at offset 4 and the brand at 8.
    if (bytes.mid(4, 4) == "ftyp") {
        const QByteArray brand = bytes.mid(8, 4);
        if (brand == "M4A " || brand == "M4B ") return "audio/mp4";
        return "video/mp4";
    }
    if (startsWith(bytes, "PK\x03\x04", 4)) return "application/zip";
    const QByteArray head = bytes.left(512).trimmed();
    // XML without "<svg" in its first 512 bytes falls through to the text test.
    if ((head.startsWith("<svg") || head.startsWith("<?xml")) && head.contains("<svg")) return "image/svg+xml";
    if (looksLikeText(bytes.left(4096))) return "text/plain";
    return "application/octet-stream";
}

}  // namespace nuvra::sandbox
