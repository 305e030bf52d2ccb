/*
 * Checks whether a JSON text stays within the key limits by running a SAX parser over it with a
 * handler that counts keys and ignores values. The handler stops the parser by returning false,
 * and `checkJsonSize` then tells a passed cap from broken JSON by the handler's flag.
 */
#include "sandbox/json_size_check.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace nuvra::sandbox {

namespace {

// Counts keys per open object and in all; stops at the first cap passed.
class KeyCounter : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit KeyCounter(const JsonSizeLimits& limits) : limits(limits) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        open.push_back(0);
        return true;
    }
    // Charges the key to the innermost open object and to the total. Both caps are inclusive, so
    // with a cap of 1000 the 1001st key fails. A repeated name counts each time.
    bool key(string_t&) override {
        if (++open.back() > limits.maxKeysPerObject || ++total > limits.maxKeys) {
            tooMany = true;
            return false;
        }
        return true;
    }
    bool end_object() override {
        open.pop_back();
        return true;
    }
    // Arrays open no counter, since their elements have no keys; objects inside them get their
    // own.
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    // Set only when a cap is passed, because a syntax error makes the parse return false as well.
    bool tooMany = false;

private:
    JsonSizeLimits limits;
    // One key count per object still open, innermost last.
    std::vector<std::size_t> open;
    std::size_t total = 0;
};

}  // namespace

JsonSizeVerdict checkJsonSize(std::string_view text, const JsonSizeLimits& limits) {
    KeyCounter counter(limits);
    // The final `true` demands that the text ends after the value, so trailing characters make it
    // Invalid. Faults beyond the key that passes a cap are not reached, and the verdict stays
    // TooManyKeys.
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &counter, nlohmann::json::input_format_t::json, true);
    if (ok) return JsonSizeVerdict::Fits;
    return counter.tooMany ? JsonSizeVerdict::TooManyKeys : JsonSizeVerdict::Invalid;
}

}  // namespace nuvra::sandbox
