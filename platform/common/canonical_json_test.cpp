/*
 * Pins the exact output of the canonical serialiser with a table of inputs and expected bytes.
 * Each row goes through both public functions, so the text and byte forms are held to the same
 * result. The remaining tests check that real numbers and malformed UTF-8 throw, at the top level
 * as well as inside containers or keys.
 */
#include "platform/common/canonical_json.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace nuvra {
namespace {

// expected holds the complete UTF-8 output, including the quotes around a lone text; name only
// labels a failing row.
struct CanonicalCase {
    const char* name;
    Json input;
    QByteArray expected;
};

// Parsing keeps 2.0 a real number instead of turning it into the integer 2, which the refusal
// cases depend on.
Json parsed(const char* text) { return Json::parse(text); }

TEST(CanonicalJson, WritesTheExpectedBytes) {
    const CanonicalCase cases[] = {
        {"sorts keys and keeps list order", parsed(R"({"b":1,"a":[true,null,"x"]})"), R"({"a":[true,null,"x"],"b":1})"},
        {"upper case sorts before lower case", parsed(R"({"a":1,"B":2})"), R"({"B":2,"a":1})"},
        {"a prefix sorts first", parsed(R"({"aa":1,"a":2})"), R"({"a":2,"aa":1})"},
        {"nested maps are sorted too", parsed(R"([{"z":{"y":1,"x":2},"c":[]}])"), R"([{"c":[],"z":{"x":2,"y":1}}])"},
        {"empty containers", parsed(R"({"m":{},"l":[]})"), R"({"l":[],"m":{}})"},
        {"integers", parsed(R"([0,-1,42,-9223372036854775808,9223372036854775807,18446744073709551615])"),
         "[0,-1,42,-9223372036854775808,9223372036854775807,18446744073709551615]"},
        {"tab, quote and unit 31", Json(std::string("\t\"\x1f")),
         QByteArray::fromHex("225c745c225c7530303166"
                             "22")},
        {"solidus and e acute stay raw", Json(std::string("/\xc3\xa9")), QByteArray::fromHex("222fc3a922")},
        {"the short escapes", Json(std::string("\b\n\f\r\\")), R"("\b\n\f\r\\")"},
        {"other control units as lower-case \\u00xx", Json(std::string("\x01\x0b\x1a")), R"("\u0001\u000b\u001a")"},
        {"DEL stays raw", Json(std::string("\x7f")), QByteArray("\"\x7f\"")},
        {"keys are escaped like texts", Json{{"a\"b", 1}}, R"({"a\"b":1})"},
        // UTF-16 order puts the surrogate pair of U+1F600 before U+E000;
        // UTF-8 byte order would put it after.
        {"keys sort by UTF-16 code units", Json{{"\xee\x80\x80", 1}, {"\xf0\x9f\x98\x80", 2}},
         QByteArray::fromHex("7b22f09f9880223a322c22ee8080223a317d")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as hex so that a mismatch in control characters or multi-byte text can be read
        // in the failure message.
        EXPECT_EQ(canonicalJsonBytes(c.input).toHex(), c.expected.toHex());
        EXPECT_EQ(canonicalJson(c.input), QString::fromUtf8(c.expected));
    }
}

TEST(CanonicalJson, RefusesRealNumbersWhereverTheyAre) {
    const Json cases[] = {
        Json(2.0),
        Json(1.5),
        parsed(R"({"a":[1,2.0]})"),
        parsed(R"({"a":{"b":-0.25}})"),
    };
    for (const auto& input : cases) {
        // The library's own dump() accepts real numbers, so it can label inputs that the canonical
        // form refuses.
        SCOPED_TRACE(input.dump());
        try {
            canonicalJson(input);
            // Reached only if nothing was thrown. A try block is used instead of EXPECT_THROW
            // because the message is checked too.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "Unsupported value in canonical JSON: double");
        }
    }
}

TEST(CanonicalJson, RefusesTextThatIsNotUtf8) {
    EXPECT_THROW(canonicalJson(Json(std::string("\xff"))), std::invalid_argument);
    // 0xc3 opens a two-byte sequence whose second byte is absent. Here it stands in a key, which
    // is checked while the sort keys are built.
    EXPECT_THROW(canonicalJson(Json{{std::string("\xc3"), 1}}), std::invalid_argument);
}

}  // namespace
}  // namespace nuvra
