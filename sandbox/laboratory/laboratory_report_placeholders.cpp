/*
 * Builds the list of placeholders a report template can use for one test version, and extracts the
 * bare tokens from such a list. Fixed entries for the report, customer, request and test come
 * first, then two for each parameter with a code, then the verdict and the repeating samples
 * block. offeredTokens reads the same entries, so a placeholder added to the list reaches the
 * tokens without further change.
 */
#include "sandbox/laboratory/laboratory_report_placeholders.h"

namespace nuvra::sandbox::laboratory {
namespace {

Json scalar(const std::string& path, const std::string& label, const char* kind = "scalar") {
    return Json{{"path", path}, {"token", "{{" + path + "}}"}, {"label", label}, {"kind", kind}};
}

// Anything but a string under the key, including a missing key or a value that is no object, reads
// as empty, so callers need one check.
std::string text(const Json& json, const char* key) {
    const auto found = json.is_object() ? json.find(key) : json.end();
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

Json reportPlaceholders(const Json& version) {
    Json placeholders = Json::array({
        scalar("report.number", "Report number"),
        scalar("report.issue_date", "Issue date"),
        scalar("certificate.number", "Certificate number"),
        scalar("report.verification_qr", "Verification QR code", "qr"),
        scalar("customer.name", "Customer name"),
        scalar("project.name", "Project name"),
        scalar("request.number", "Request number"),
        scalar("test.code", "Test code"),
        scalar("test.name", "Test name"),
        scalar("sample.received_at", "Sample received at"),
    });
    // A version without a parameter array still gets the fixed entries.
    const Json parameters = version.is_object() && version.contains("parameters") ? version.at("parameters") : Json::array();
    for (const Json& parameter : parameters.is_array() ? parameters : Json::array()) {
        std::string code = text(parameter, "code");
        if (code.empty()) continue;
        // The cast matters because tolower is undefined for negative char values. COMP_STRENGTH
        // becomes {{field.comp_strength}} and {{results.comp_strength.value}}.
        for (char& c : code) c = char(std::tolower(static_cast<unsigned char>(c)));
        // Without an English name the lowered code serves as the label.
        const std::string name = text(parameter, "name_en").empty() ? code : text(parameter, "name_en");
        placeholders.push_back(scalar("field." + code, name));
        placeholders.push_back(scalar("results." + code + ".value", name + " result"));
    }
    placeholders.push_back(scalar("results.verdict", "Overall verdict"));
    // The block needs a second token to end it, which scalar() does not provide.
    placeholders.push_back({{"path", "samples[]"},
                            {"token", "{{#samples}}"},
                            {"label", "Samples (repeat for each sample)"},
                            {"kind", "collection"},
                            {"collection", "samples"},
                            {"closing_token", "{{/samples}}"}});
    // Inside the block the token is relative to the current sample, so it differs from the path
    // and is written out by hand.
    placeholders.push_back({{"path", "samples[].code"},
                            {"token", "{{code}}"},
                            {"label", "Sample code"},
                            {"kind", "scalar"},
                            {"collection", "samples"}});
    placeholders.push_back({{"path", "samples[].barcode"},
                            {"token", "{{barcode}}"},
                            {"label", "Sample barcode"},
                            {"kind", "scalar"},
                            {"collection", "samples"}});
    return placeholders;
}

QStringList offeredTokens(const Json& placeholders) {
    QStringList tokens;
    for (const Json& placeholder : placeholders) {
        tokens.append(QString::fromStdString(text(placeholder, "token")));
        // The closing token follows directly after its opening one, so the order of the list is
        // kept.
        if (placeholder.contains("closing_token")) tokens.append(QString::fromStdString(text(placeholder, "closing_token")));
    }
    return tokens;
}

}  // namespace nuvra::sandbox::laboratory
