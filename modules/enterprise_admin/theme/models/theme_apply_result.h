/*
 * A status paired with an optional text, built through one factory per status so that the two
 * failures carry a message and the two successes carry none.
 */
#pragma once

#include <QString>

#include <optional>

namespace nuvra {

enum class ThemeApplyStatus { savedAndApplied, savedPolicyUserOverrideActive, savedPolicyRenderingFailed, saveFailed };

// How applying a theme family to an organization ended.
struct ThemeApplyResult {
    // A default-constructed result therefore reads as a failure, though without the message the
    // factory would attach.
    ThemeApplyStatus status = ThemeApplyStatus::saveFailed;
    std::optional<QString> message;  // none for the two successes

    static ThemeApplyResult savedAndApplied() { return {ThemeApplyStatus::savedAndApplied, std::nullopt}; }
    static ThemeApplyResult savedPolicyUserOverrideActive() {
        return {ThemeApplyStatus::savedPolicyUserOverrideActive, std::nullopt};
    }
    static ThemeApplyResult savedPolicyRenderingFailed(const QString& message) {
        return {ThemeApplyStatus::savedPolicyRenderingFailed, message};
    }
    static ThemeApplyResult saveFailed(const QString& message) { return {ThemeApplyStatus::saveFailed, message}; }

    // Compares the message too, so two failures with different texts are unequal.
    bool operator==(const ThemeApplyResult&) const = default;
};

}  // namespace nuvra
