/*
 * Turns a Json value into one fixed text, so that structures differing only in stored key order
 * serialise alike. writeValue walks the tree recursively and appends to a single string; keys and
 * texts both go through writeString, and utf16Of checks the encoding as well as giving the sort
 * keys. The two public functions share canonicalUtf8 and differ in the type they return. An
 * exception from any depth abandons the whole walk, so callers never receive partial output.
 */
#include "platform/common/canonical_json.h"

#include <QStringDecoder>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace nuvra {

namespace {

// UTF-16 form of a UTF-8 text, for ordering keys.
QString utf16Of(const std::string& utf8) {
    // Stateless makes a sequence cut off at the end, such as a lone 0xC3, an error instead of a
    // remainder kept for the next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Converting to QString is what runs the decoder, so hasError() can only be asked after this
    // line.
    QString text = decoder(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    if (decoder.hasError()) throw std::invalid_argument("Invalid UTF-8 text in canonical JSON");
    return text;
}

void writeString(const std::string& utf8, std::string& out) {
    // Validates as a side effect; the escapes only touch ASCII, so the
    // UTF-8 bytes can be written as they are otherwise.
    utf16Of(utf8);
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : utf8) {
        // char may be signed; without the cast, bytes from 0x80 up could be negative and fall into
        // the control range below.
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '\b': out += "\\b"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\f': out += "\\f"; break;
        case '\r': out += "\\r"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out.push_back(kHex[byte >> 4]);
                out.push_back(kHex[byte & 0x0f]);
            } else {
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
}

// Names a real number "double", where the library's type_name() would say just "number".
std::string unsupportedTypeName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::number_float: return "double";
    case Json::value_t::binary: return "binary";
    case Json::value_t::discarded: return "discarded";
    default: return value.type_name();
    }
}

void writeValue(const Json& value, std::string& out) {
    switch (value.type()) {
    case Json::value_t::null: out += "null"; return;
    case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return;
    case Json::value_t::number_integer: out += std::to_string(value.get<std::int64_t>()); return;
    // Kept apart from the signed case so that values above the int64 maximum, up to
    // 18446744073709551615, are written unchanged.
    case Json::value_t::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); return;
    case Json::value_t::string: writeString(value.get_ref<const std::string&>(), out); return;
    case Json::value_t::array: {
        out.push_back('[');
        bool first = true;
        for (const Json& item : value) {
            if (!first) out.push_back(',');
            first = false;
            writeValue(item, out);
        }
        out.push_back(']');
        return;
    }
    case Json::value_t::object: {
        // Pairs each UTF-16 sort key with an iterator into value, so the members are not copied
        // and the original UTF-8 key is what gets written.
        std::vector<std::pair<QString, Json::const_iterator>> entries;
        entries.reserve(value.size());
        for (auto it = value.cbegin(); it != value.cend(); ++it) entries.emplace_back(utf16Of(it.key()), it);
        // QString's operator< compares UTF-16 code units, which is the order
        // the other side sorts by (UTF-8 bytes would differ above U+E000).
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        out.push_back('{');
        bool first = true;
        for (const auto& [key, it] : entries) {
            if (!first) out.push_back(',');
            first = false;
            writeString(it.key(), out);
            out.push_back(':');
            writeValue(it.value(), out);
        }
        out.push_back('}');
        return;
    }
    default: throw std::invalid_argument("Unsupported value in canonical JSON: " + unsupportedTypeName(value));
    }
}

std::string canonicalUtf8(const Json& value) {
    std::string out;
    writeValue(value, out);
    return out;
}

}  // namespace

QString canonicalJson(const Json& value) { return QString::fromStdString(canonicalUtf8(value)); }

QByteArray canonicalJsonBytes(const Json& value) {
    const std::string utf8 = canonicalUtf8(value);
    return QByteArray(utf8.data(), qsizetype(utf8.size()));
}

}  // namespace nuvra
