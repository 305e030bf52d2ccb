/*
 * Answers Qt's lookups for a small fixed table of control texts with labels from one localization
 * object made in the constructor. translate() narrows by context first and by exact source text
 * second. A pair outside the table gives a null QString, which Qt takes as "no translation here",
 * so it goes on to other translators and at last to the source text.
 */
#include "platform/localization/kurdish_control_translator.h"

#include "platform/localization/calendar_localizations.h"

#include <cstring>

namespace nuvra {

KurdishControlTranslator::KurdishControlTranslator() : labels_(std::make_shared<KurdishMaterialLocalizations>()) {}

KurdishControlTranslator::~KurdishControlTranslator() = default;

// Matching is by exact bytes, mnemonic ampersand included, hence the separate "OK" and "&OK"
// cases. The disambiguation and the plural count play no part.
QString KurdishControlTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
    if (context == nullptr || sourceText == nullptr) return {};
    const auto is = [](const char* a, const char* b) { return std::strcmp(a, b) == 0; };
    if (is(context, "QPlatformTheme") || is(context, "QDialogButtonBox")) {
        if (is(sourceText, "OK") || is(sourceText, "&OK")) return labels_->okButtonLabel();
        if (is(sourceText, "Cancel") || is(sourceText, "&Cancel")) return labels_->cancelButtonLabel();
        if (is(sourceText, "Close") || is(sourceText, "&Close")) return labels_->closeButtonTooltip();
    }
    if (is(context, "QLineEdit") || is(context, "QWidgetTextControl")) {
        if (is(sourceText, "Cu&t")) return labels_->cutButtonLabel();
        if (is(sourceText, "&Copy")) return labels_->copyButtonLabel();
        if (is(sourceText, "&Paste")) return labels_->pasteButtonLabel();
        if (is(sourceText, "Select All")) return labels_->selectAllButtonLabel();
        if (is(sourceText, "Delete")) return labels_->deleteButtonTooltip();
    }
    if (is(context, "QCalendarWidget")) {
        if (is(sourceText, "Previous Month")) return labels_->previousMonthTooltip();
        if (is(sourceText, "Next Month")) return labels_->nextMonthTooltip();
    }
    return {};
}

}  // namespace nuvra
