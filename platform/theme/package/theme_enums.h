/*
 * Ties four theme enumerations to the texts used for them in JSON. wireName goes from value to
 * text by using the value as an index into a name table; readEnum in theme_json.h can go back by
 * casting the index of a matching name.
 */
#pragma once

#include <string_view>

namespace nuvra::theme {

// Wire values are the member names, matched exactly and case-sensitively.
enum class ThemeStatus { draft, published, deprecated, archived };
enum class ThemeCategory { system, enterprise, applicationType, application, role, user };
enum class ApplicationType { web, mobile, desktop, embedded, print };
enum class VariantType { light, dark, highContrast };

// Each table must list its names in the order of the enumerators: published is 1, so it reads
// entry 1.
inline constexpr std::string_view kThemeStatusNames[] = {"draft", "published", "deprecated", "archived"};
inline constexpr std::string_view kThemeCategoryNames[] = {"system",      "enterprise", "applicationType",
                                                           "application", "role",       "user"};
inline constexpr std::string_view kApplicationTypeNames[] = {"web", "mobile", "desktop", "embedded", "print"};
inline constexpr std::string_view kVariantTypeNames[] = {"light", "dark", "highContrast"};

// The value indexes the table unchecked, so it must be a declared enumerator.
constexpr std::string_view wireName(ThemeStatus v) { return kThemeStatusNames[int(v)]; }
constexpr std::string_view wireName(ThemeCategory v) { return kThemeCategoryNames[int(v)]; }
constexpr std::string_view wireName(ApplicationType v) { return kApplicationTypeNames[int(v)]; }
constexpr std::string_view wireName(VariantType v) { return kVariantTypeNames[int(v)]; }

}  // namespace nuvra::theme
