/*
 * Checks the small value types of the binding dialogs: format kinds, row policies, formatter
 * configurations, the legacy word resolver, the dialog option texts and the catalogue cache key.
 * Accepted and refused inputs mostly stand in tables, and one helper turns a thrown exception into
 * text so that a refusal can be compared like any other result. Equality and hashing are tested
 * together, because hashed containers need equal values to hash alike.
 */
#include "platform/reporting/document_studio/binding/models/scalar_formatter_config.h"
#include "platform/reporting/document_studio/binding/models/binding_dialog_options.h"
#include "platform/reporting/document_studio/binding/models/contract_validation_exception.h"
#include "platform/reporting/document_studio/binding/models/document_studio_catalogue_cache_key.h"
#include "platform/reporting/document_studio/binding/models/scalar_cardinality_policy.h"
#include "platform/reporting/document_studio/binding/models/scalar_formatter_config_resolver.h"
#include "platform/reporting/models/reporting_type_error.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace nuvra::reporting {
namespace {

using Kind = ScalarFormatKind;

// The prefix names the exception type, so one string comparison checks both the type and the
// message. "none" means that nothing was thrown, which makes a missing refusal fail with a
// readable difference. An exception of another type is not caught here and fails the test through
// the framework.
std::string failureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const ContractValidationException& error) {
        return "contract " + error.code().toStdString() + ": " + error.what();
    } catch (const std::invalid_argument& error) {
        return std::string("argument: ") + error.what();
    } catch (const ReportingTypeError& error) {
        return std::string("type: ") + error.what();
    }
    return "none";
}

TEST(ScalarFormatKind, ReadingTheKindFromText) {
    // A case without a kind is one that must be refused, and only then is the failure text looked
    // at.
    struct Case {
        std::optional<QString> text;
        std::optional<Kind> kind;
        const char* failure;
    };
    // Blank text gives none, but blanks around a real word are not removed, so " integer " is
    // refused. The message repeats the text as received, with its blanks and its capital letters.
    const std::vector<Case> cases{
        {std::nullopt, Kind::none, ""},
        {QString(), Kind::none, ""},
        {QStringLiteral("   "), Kind::none, ""},
        {QStringLiteral("Date_Time"), Kind::dateTime, ""},
        {QStringLiteral("dateTime"), Kind::dateTime, ""},
        {QStringLiteral("DATETIME"), Kind::dateTime, ""},
        {QStringLiteral("INTEGER"), Kind::integer, ""},
        {QStringLiteral("Percent"), Kind::percent, ""},
        {QStringLiteral(" integer "), std::nullopt, "argument: Unsupported ScalarFormatKind ' integer '"},
        {QStringLiteral("Money"), std::nullopt, "argument: Unsupported ScalarFormatKind 'Money'"},
    };
    for (const Case& c : cases) {
        // An absent text is traced as "<absent>" to tell it from the empty one, which gives the
        // same kind.
        SCOPED_TRACE(c.text.value_or(QStringLiteral("<absent>")).toStdString());
        if (c.kind) {
            EXPECT_EQ(scalarFormatKindFromString(c.text), *c.kind);
        } else {
            EXPECT_EQ(failureOf([&] { scalarFormatKindFromString(c.text); }), c.failure);
        }
    }
    // Each kind must survive writing and reading. The one at risk is dateTime, whose wire text has
    // a capital letter while the lookup works on lower-case words. A kind added to the enum has to
    // be added to this list to be covered.
    for (Kind kind :
         {Kind::none, Kind::text, Kind::integer, Kind::decimal, Kind::currency, Kind::percent, Kind::date, Kind::dateTime}) {
        EXPECT_EQ(scalarFormatKindFromString(wireText(kind)), kind) << wireText(kind).toStdString();
    }
    EXPECT_EQ(wireText(Kind::dateTime), QStringLiteral("dateTime"));
    EXPECT_EQ(enumText(Kind::dateTime), QStringLiteral("ScalarFormatKind.dateTime"));
}

TEST(ScalarCardinalityPolicy, ReadingThePolicyFromText) {
    struct Case {
        const char* text;
        std::optional<ScalarCardinalityPolicy> policy;
    };
    // An empty policy marks a refusal. "single" shows that the beginning of a word is not enough,
    // and " FIRST" that a leading blank is not removed although a wholly blank text is accepted.
    const std::vector<Case> cases{
        {"", ScalarCardinalityPolicy::singleExact},
        {"  ", ScalarCardinalityPolicy::singleExact},
        {"first", ScalarCardinalityPolicy::first},
        {"Last", ScalarCardinalityPolicy::last},
        {"single_exact", ScalarCardinalityPolicy::singleExact},
        {"single", std::nullopt},
        {" FIRST", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        if (c.policy) {
            EXPECT_EQ(scalarCardinalityPolicyFromString(text), *c.policy);
        } else {
            // The expected message is built from the raw input, which proves that the upper-cased
            // copy used for comparing does not leak into it.
            EXPECT_EQ(failureOf([&] { scalarCardinalityPolicyFromString(text); }),
                      "argument: Unsupported ScalarCardinalityPolicy '" + std::string(c.text) + "'");
        }
    }
    EXPECT_EQ(wireText(ScalarCardinalityPolicy::singleExact), QStringLiteral("SINGLE_EXACT"));
    EXPECT_EQ(enumText(ScalarCardinalityPolicy::last), QStringLiteral("ScalarCardinalityPolicy.last"));
}

TEST(ScalarFormatterConfig, JsonFormAndOwnCopyOfTheOptions) {
    // No "options" key is expected here: an empty options map is left out instead of being written
    // as {}.
    EXPECT_EQ(ScalarFormatterConfig(Kind::integer).toJson(), (Json{{"kind", "integer"}}));
    // The dump fixes the order as well, with "kind" ahead of "options".
    EXPECT_EQ(ScalarFormatterConfig(Kind::currency, {{"currencyCode", "USD"}, {"decimalPlaces", 2}}).toJson().dump(),
              R"({"kind":"currency","options":{"currencyCode":"USD","decimalPlaces":2}})");
    EXPECT_EQ(ScalarFormatterConfig(Kind::dateTime).toJson(), (Json{{"kind", "dateTime"}}));
    EXPECT_EQ(ScalarFormatterConfig::fromJson(ScalarFormatterConfig(Kind::dateTime).toJson()).kind(), Kind::dateTime);

    // The caller's map is changed from 2 to 3 after construction. The configuration must still
    // hold 2, or an immutable value could be altered from outside.
    Json options{{"decimalPlaces", 2}};
    const ScalarFormatterConfig config(Kind::decimal, options);
    options["decimalPlaces"] = 3;
    EXPECT_EQ(config.options(), (Json{{"decimalPlaces", 2}}));
    // Checked while compiling: options() must hand out a const reference. The reference is removed
    // first because std::is_const is false for any reference type.
    static_assert(std::is_const_v<std::remove_reference_t<decltype(config.options())>>);
}

TEST(ScalarFormatterConfig, ReadingTheStoredJson) {
    // An empty failure text marks a case that must succeed. In refused cases the kind and options
    // are fillers and are not compared.
    struct Case {
        Json value;
        Kind kind;
        Json options;
        const char* failure;
    };
    // Null is judged by its place: a null "kind" inside a map reads as none, while null as the
    // whole value is refused. Options of 5 are replaced by an empty map with or without a kind.
    // The number 1.0 keeps its fraction in the message, and a list is shown as compact JSON.
    const std::vector<Case> cases{
        {"PERCENT", Kind::percent, Json::object(), ""},
        {"", Kind::none, Json::object(), ""},
        {Json{{"kind", "currency"}, {"options", {{"currencyCode", "EUR"}}}}, Kind::currency, Json{{"currencyCode", "EUR"}}, ""},
        {Json{{"kind", "decimal"}, {"options", 5}}, Kind::decimal, Json::object(), ""},
        {Json{{"options", 5}}, Kind::none, Json::object(), ""},
        {Json{{"kind", nullptr}}, Kind::none, Json::object(), ""},
        {Json::object(), Kind::none, Json::object(), ""},
        {Json{{"kind", " DATE"}}, Kind::none, Json::object(), "argument: Unsupported ScalarFormatKind ' DATE'"},
        {Json{{"kind", 3}}, Kind::none, Json::object(), "type: ScalarFormatterConfig kind is not a text"},
        {3, Kind::none, Json::object(), "argument: Invalid ScalarFormatterConfig json: 3"},
        {1.0, Kind::none, Json::object(), "argument: Invalid ScalarFormatterConfig json: 1.0"},
        {Json::array({1, "a"}), Kind::none, Json::object(), "argument: Invalid ScalarFormatterConfig json: [1,\"a\"]"},
        {nullptr, Kind::none, Json::object(), "argument: Invalid ScalarFormatterConfig json: null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        // Tests the first character of the text, which is the terminating zero when the text is
        // empty.
        if (*c.failure) {
            EXPECT_EQ(failureOf([&] { ScalarFormatterConfig::fromJson(c.value); }), c.failure);
            continue;
        }
        const ScalarFormatterConfig config = ScalarFormatterConfig::fromJson(c.value);
        EXPECT_EQ(config.kind(), c.kind);
        EXPECT_EQ(config.options(), c.options);
    }
}

TEST(ScalarFormatterConfigResolver, LegacyTexts) {
    struct Case {
        const char* text;
        Kind kind;
        Json options;
    };
    // The texts take different routes. "dateTime" is upper-cased to "DATETIME" and found among the
    // legacy words, while "date_time" is not one of them and is read by the kind reader. The
    // empty, blank and "NONE" texts take that second route as well. "CURRENCY_ iqd" shows that a
    // blank after the prefix is dropped before the code is compared with "IQD", so it still gets 0
    // places.
    const std::vector<Case> cases{
        {" decimal_3 ", Kind::decimal, Json{{"decimalPlaces", 3}}},
        {"decimal", Kind::decimal, Json{{"decimalPlaces", 2}}},
        {"DECIMAL_2", Kind::decimal, Json{{"decimalPlaces", 2}}},
        {"currency_usd", Kind::currency, Json{{"currencyCode", "USD"}, {"decimalPlaces", 2}}},
        {"CURRENCY_IQD", Kind::currency, Json{{"currencyCode", "IQD"}, {"decimalPlaces", 0}}},
        {"CURRENCY_ iqd", Kind::currency, Json{{"currencyCode", "IQD"}, {"decimalPlaces", 0}}},
        {"iso_8601", Kind::dateTime, Json::object()},
        {"DATETIME", Kind::dateTime, Json::object()},
        {"yyyy_mm_dd", Kind::date, Json::object()},
        {"date_iso", Kind::date, Json::object()},
        {"integer", Kind::integer, Json::object()},
        {"percent", Kind::percent, Json::object()},
        {"Text", Kind::text, Json::object()},
        {"date_time", Kind::dateTime, Json::object()},
        {"dateTime", Kind::dateTime, Json::object()},
        {"", Kind::none, Json::object()},
        {"   ", Kind::none, Json::object()},
        {"NONE", Kind::none, Json::object()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ScalarFormatterConfig config = ScalarFormatterConfigResolver::fromLegacyString(QString::fromUtf8(c.text));
        EXPECT_EQ(config.kind(), c.kind);
        // Comparing dumps is stricter than comparing configurations: the options must also come in
        // the expected order, with whole numbers stored as integers.
        EXPECT_EQ(config.options().dump(), c.options.dump());
    }
}

TEST(ScalarFormatterConfigResolver, RefusedLegacyTexts) {
    // Shared by three spellings of the bare word. The message is fixed and does not quote the
    // input, so blanks and letter case make no difference to it.
    const std::string ambiguous =
        "contract CONTRACT_VALIDATION_ERROR: Ambiguous legacy currency format 'CURRENCY'. Must specify explicit "
        "currency code (e.g. 'CURRENCY_IQD', 'CURRENCY_USD').";
    struct Case {
        const char* text;
        std::string failure;
    };
    // The message for a missing code does quote the input, so " currency_   " comes back with its
    // blanks. " none " is refused although the legacy words are trimmed, because the kind reader
    // receives the original text.
    const std::vector<Case> cases{
        {"CURRENCY", ambiguous},
        {" currency ", ambiguous},
        {"Currency", ambiguous},
        {"CURRENCY_",
         "contract CONTRACT_VALIDATION_ERROR: Invalid currency format 'CURRENCY_'. Missing currency code "
         "after 'CURRENCY_'."},
        {" currency_   ",
         "contract CONTRACT_VALIDATION_ERROR: Invalid currency format ' currency_   '. Missing "
         "currency code after 'CURRENCY_'."},
        {" none ", "argument: Unsupported ScalarFormatKind ' none '"},
        {"money", "argument: Unsupported ScalarFormatKind 'money'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(failureOf([&] { ScalarFormatterConfigResolver::fromLegacyString(QString::fromUtf8(c.text)); }), c.failure);
    }
    // what() is covered by the cases above; text() is the longer form, with the type name and the
    // code before the message.
    const ContractValidationException error(QStringLiteral("m"));
    EXPECT_EQ(error.text(), QStringLiteral("ContractValidationException [CONTRACT_VALIDATION_ERROR]: m"));
}

TEST(ScalarFormatterConfig, EqualityAndHash) {
    const ScalarFormatterConfig fromJson =
        ScalarFormatterConfig::fromJson(Json{{"kind", "decimal"}, {"options", {{"decimalPlaces", 2}}}});
    const ScalarFormatterConfig fromLegacy = ScalarFormatterConfigResolver::fromLegacyString(QStringLiteral("DECIMAL"));
    // Two different ways of reading must meet in the same value: the stored map and the word
    // "DECIMAL" both give a decimal with 2 places.
    EXPECT_EQ(fromJson, fromLegacy);
    EXPECT_EQ(qHash(fromJson), qHash(fromLegacy));
    // Each line changes one thing: the option's value, the kind, an option missing, one too many,
    // and one under another name. In the last of these both sides have one option, so the size
    // check passes and only the key lookup can tell them apart.
    EXPECT_NE(fromJson, ScalarFormatterConfig(Kind::decimal, {{"decimalPlaces", 3}}));
    EXPECT_NE(fromJson, ScalarFormatterConfig(Kind::percent, {{"decimalPlaces", 2}}));
    EXPECT_NE(fromJson, ScalarFormatterConfig(Kind::decimal));
    EXPECT_NE(fromJson, ScalarFormatterConfig(Kind::decimal, {{"decimalPlaces", 2}, {"extra", true}}));
    EXPECT_NE(fromJson, ScalarFormatterConfig(Kind::decimal, {{"places", 2}}));

    const ScalarFormatterConfig usd(Kind::currency, {{"currencyCode", "USD"}, {"decimalPlaces", 2}});
    // The same two options in the opposite order. Equality and hash must both ignore the order, or
    // a hashed set could keep the same format twice.
    const ScalarFormatterConfig reordered(Kind::currency, {{"decimalPlaces", 2}, {"currencyCode", "USD"}});
    EXPECT_EQ(usd, reordered);
    EXPECT_EQ(qHash(usd), qHash(reordered));
    // 2 and 2.0 are equal values, so they hash alike too.
    const ScalarFormatterConfig real(Kind::currency, {{"decimalPlaces", 2.0}, {"currencyCode", "USD"}});
    EXPECT_EQ(usd, real);
    EXPECT_EQ(qHash(usd), qHash(real));

    // Four entries go in but they form two equal pairs, so two remain. This needs the hash and the
    // equality to agree.
    QSet<ScalarFormatterConfig> set{usd, reordered, fromJson, fromLegacy};
    EXPECT_EQ(set.size(), 2);
}

TEST(BindingDialogOptions, WireTextsAndTheLabelPositionDefault) {
    EXPECT_EQ(wireText(ScalarNullBehavior::preserve), QStringLiteral("PRESERVE"));
    EXPECT_EQ(enumText(ScalarNullBehavior::preserve), QStringLiteral("ScalarNullBehavior.preserve"));
    EXPECT_EQ(wireText(FieldGroupLabelPosition::below), QStringLiteral("below"));
    EXPECT_EQ(enumText(FieldGroupLabelPosition::above), QStringLiteral("FieldGroupLabelPosition.above"));
    EXPECT_EQ(enumText(DocumentStudioScalarBindingMode::kpi), QStringLiteral("DocumentStudioScalarBindingMode.kpi"));
    // The language code is matched exactly: "ar" and "ku" put the label on the right, while "AR"
    // in capitals gets the left like any other code in the table.
    for (const auto& [language, position] :
         std::vector<std::pair<const char*, FieldGroupLabelPosition>>{{"ar", FieldGroupLabelPosition::right},
                                                                      {"ku", FieldGroupLabelPosition::right},
                                                                      {"en", FieldGroupLabelPosition::left},
                                                                      {"tr", FieldGroupLabelPosition::left},
                                                                      {"AR", FieldGroupLabelPosition::left}}) {
        EXPECT_EQ(defaultLabelPositionFor(QString::fromUtf8(language)), position) << language;
    }
}

TEST(DocumentStudioCatalogueCacheKey, EqualityAndHashCoverEveryPart) {
    const DocumentStudioCatalogueCacheKey key{QStringLiteral("t1"), QStringLiteral("f1"), QStringLiteral("laboratory"),
                                              QStringLiteral("u1")};
    DocumentStudioCatalogueCacheKey same = key;
    EXPECT_EQ(key, same);
    EXPECT_EQ(qHash(key), qHash(same));
    // Walks the parts through member pointers and changes one at a time, for example "t1" to
    // "t1x", so a part left out of the equality or the hash is caught by name. A part added to the
    // key must be added to this list to be covered.
    for (QString DocumentStudioCatalogueCacheKey::*part :
         {&DocumentStudioCatalogueCacheKey::tenantId, &DocumentStudioCatalogueCacheKey::facilityId,
          &DocumentStudioCatalogueCacheKey::applicationCode, &DocumentStudioCatalogueCacheKey::userId}) {
        DocumentStudioCatalogueCacheKey other = key;
        other.*part += u'x';
        EXPECT_NE(key, other);
        EXPECT_NE(qHash(key), qHash(other));
    }
    // The order of the parts matters.
    const DocumentStudioCatalogueCacheKey swapped{key.facilityId, key.tenantId, key.applicationCode, key.userId};
    EXPECT_NE(qHash(key), qHash(swapped));
}

}  // namespace
}  // namespace nuvra::reporting
