/*
 * Turns the canvas's JSON selection report into typed state and refuses the whole report at the
 * first problem found. EditorSelectionState::fromPayload checks the root, then hands the
 * "formatting" and "context" objects to their own parsers, which test the key names before they
 * read the fields through small shared helpers. Those helpers treat an absent member and a null
 * one alike and throw FormatError for a value of the wrong kind. Results are built in a local and
 * returned at the end, so a throw leaves no half-filled state with the caller. The order of the
 * reads decides which message a payload with several bad fields yields.
 */
#include "nuvra_documents/src/runtime/editor_selection_state.h"

#include "platform/common/error_kinds.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace nuvra::documents {

namespace {

using Choices = std::initializer_list<const char*>;

// Being noreturn lets helpers that owe a result, such as choice and nonNegativeIndex, end in this
// call without a return statement.
[[noreturn]] void refuseSelection(const QString& message) { throw FormatError(message); }

QString quotedField(const char* key) { return QStringLiteral("Field \"") + QLatin1String(key) + QStringLiteral("\""); }

// The member, or nullptr when absent or null.
const Json* presentMember(const Json& object, const char* key) {
    const auto found = object.find(key);
    // The pointer leads into the object itself, so it holds only while that object is alive and
    // unchanged.
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// Throws at the first member whose name is not in the list. The match is exact, so "Bold" is
// refused where "bold" is allowed. Missing keys are no concern here; the field readers decide what
// absence means.
void refuseUnknownKeys(const Json& object, Choices allowed, const QString& messagePrefix) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (const char* name : allowed) known = known || key == name;
        if (!known) refuseSelection(messagePrefix + toQString(key));
    }
}

// Two spellings count as mixed: the bare string "mixed" and an object whose "state" is "mixed".
// Other members of that object are ignored, so {"state": "mixed", "value": 12} is mixed as well.
// The kind is tested before each get_ref, since asking for a string reference on another kind
// would raise the JSON library's own error instead of a FormatError.
bool isMixedMarker(const Json& value) {
    if (value.is_string()) return value.get_ref<const std::string&>() == "mixed";
    if (!value.is_object()) return false;
    const auto state = value.find("state");
    return state != value.end() && state->is_string() && state->get_ref<const std::string&>() == "mixed";
}

// An absent property reads as a definite false here, not as unavailable, which is where toggles
// differ from fonts and colours. Numbers are not taken for booleans, so 1 is refused.
SelectionValue<bool> booleanState(const Json& object, const char* key) {
    const Json* value = presentMember(object, key);
    if (value == nullptr) return SelectionValue<bool>::of(false);
    if (isMixedMarker(*value)) return SelectionValue<bool>::mixed();
    if (!value->is_boolean()) refuseSelection(quotedField(key) + QStringLiteral(" must be a boolean or mixed marker."));
    return SelectionValue<bool>::of(value->get<bool>());
}

SelectionValue<QString> textState(const Json& object, const char* key, bool isColour) {
    // A hash sign with six or eight hex digits in either case: "#1a2B3c" and "#1a2b3c80" match,
    // "#fff" and "red" do not.
    static const QRegularExpression colourPattern(QStringLiteral("^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    const Json* value = presentMember(object, key);
    if (value == nullptr) return SelectionValue<QString>::unavailable();
    // Tested before the colour pattern, which would otherwise refuse the word "mixed". It also
    // means that a font family spelled exactly "mixed" reads as the marker.
    if (isMixedMarker(*value)) return SelectionValue<QString>::mixed();
    // A value that is not a string becomes empty text, so the check below refuses wrong kinds and
    // blank strings with one message.
    const QString text = value->is_string() ? toQString(value->get<std::string>()) : QString();
    // Colours are matched as received, so a blank around them is refused.
    if (text.trimmed().isEmpty() || (isColour && !colourPattern.match(text).hasMatch()))
        refuseSelection(quotedField(key) + QStringLiteral(" has an invalid value."));
    // A font name may arrive with blanks around it: " Arial " is kept as "Arial".
    return SelectionValue<QString>::of(text.trimmed());
}

SelectionValue<double> fontSizeState(const Json& object) {
    const Json* value = presentMember(object, "fontSize");
    if (value == nullptr) return SelectionValue<double>::unavailable();
    if (isMixedMarker(*value)) return SelectionValue<double>::mixed();
    // A non-number becomes 0, which the range check refuses along with real zeros. The upper bound
    // is inclusive: 200 is kept and 200.5 is refused.
    const double size = value->is_number() ? value->get<double>() : 0.0;
    if (!(std::isfinite(size) && size > 0 && size <= 200))
        refuseSelection(QStringLiteral("fontSize must be a positive finite number <= 200."));
    return SelectionValue<double>::of(size);
}

// Matches one of the allowed words exactly, case included. An unlisted string and a value of
// another kind both fall through to the same refusal. Absence gives nullopt, so the caller picks
// the default or keeps the gap.
std::optional<QString> choice(const Json& object, const char* key, Choices allowed) {
    const Json* value = presentMember(object, key);
    if (value == nullptr) return std::nullopt;
    if (value->is_string()) {
        for (const char* name : allowed) {
            if (value->get_ref<const std::string&>() == name) return QString::fromLatin1(name);
        }
    }
    refuseSelection(quotedField(key) + QStringLiteral(" must be a valid string."));
}

std::optional<double> finiteReal(const Json& object, const char* key) {
    const Json* value = presentMember(object, key);
    if (value == nullptr) return std::nullopt;
    // The kind is tested first because reading a string as a double would raise the library's
    // error. No range applies, so a negative indent such as -12.5 passes.
    if (!value->is_number() || !std::isfinite(value->get<double>()))
        refuseSelection(quotedField(key) + QStringLiteral(" must be a finite number."));
    return value->get<double>();
}

bool flag(const Json& object, const char* key) {
    const Json* value = presentMember(object, key);
    if (value == nullptr) return false;
    if (!value->is_boolean()) refuseSelection(quotedField(key) + QStringLiteral(" must be a boolean."));
    return value->get<bool>();
}

std::optional<qint64> nonNegativeIndex(const Json& object, const char* key) {
    const Json* value = presentMember(object, key);
    if (value == nullptr) return std::nullopt;
    // Unsigned values are compared as 64-bit unsigned before the conversion, since those above
    // 9223372036854775807 do not fit a qint64. A number written as 2.0 is floating-point to the
    // library and passes neither test.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<qint64>::max()))
        return value->get<qint64>();
    // is_number_integer also holds for the unsigned kind, which had its test above and is left out
    // here. That leaves signed values, where 0 is kept and -1 refused.
    if (value->is_number_integer() && !value->is_number_unsigned() && value->get<qint64>() >= 0) return value->get<qint64>();
    refuseSelection(QLatin1String(key) + QStringLiteral(" must be a non-negative integer."));
}

std::optional<QString> nonEmptyText(const Json& object, const char* key) {
    const Json* value = presentMember(object, key);
    if (value == nullptr) return std::nullopt;
    // The trimmed text is what gets stored, so " rb-7 " becomes "rb-7". Text made of blanks alone
    // is refused, not read as absent.
    const QString text = value->is_string() ? toQString(value->get<std::string>()).trimmed() : QString();
    if (text.isEmpty()) refuseSelection(QLatin1String(key) + QStringLiteral(" must be a non-empty string."));
    return text;
}

QString optionalText(const std::optional<QString>& text) { return text.value_or(QStringLiteral("null")); }

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

EditorSelectionFormatting EditorSelectionFormatting::fromPayload(const Json& formatting) {
    // A new field needs its key in this list as well as a read below, or reports that carry it are
    // refused. Names are tested before values, so an unknown key is reported ahead of a bad value.
    refuseUnknownKeys(
        formatting, {"bold",        "italic",          "underline",  "strikeout", "superscript",  "subscript", "fontFamily",
                     "fontSize",    "color",           "highlight",  "alignment", "headingLevel", "listType",  "checklist",
                     "lineSpacing", "firstLineIndent", "leftIndent", "direction", "canUndo",      "canRedo",   "isPainterActive"},
        QStringLiteral("Unexpected formatting key: "));
    EditorSelectionFormatting result;
    result.bold = booleanState(formatting, "bold");
    result.italic = booleanState(formatting, "italic");
    result.underline = booleanState(formatting, "underline");
    result.strikeout = booleanState(formatting, "strikeout");
    result.superscript = booleanState(formatting, "superscript");
    result.subscript = booleanState(formatting, "subscript");
    result.fontFamily = textState(formatting, "fontFamily", false);
    result.fontSize = fontSizeState(formatting);
    result.color = textState(formatting, "color", true);
    result.highlight = textState(formatting, "highlight", true);
    // "alignment" and "justify" are kept as received and not merged, so two reports that differ
    // only in that word compare unequal.
    result.alignment =
        choice(formatting, "alignment", {"left", "center", "right", "alignment", "justify"}).value_or(QStringLiteral("left"));
    // No default is filled in for headings and lists: the optional stays empty when the key is
    // absent or null.
    result.headingLevel = choice(formatting, "headingLevel", {"first", "second", "third", "fourth", "fifth", "sixth"});
    result.listType = choice(formatting, "listType", {"ol", "ul"});
    // Does not go through flag because absence and null differ for this field: absent leaves the
    // optional empty, null gives false, and a boolean is kept as it is.
    if (formatting.contains("checklist")) {
        const Json& checklist = formatting.at("checklist");
        if (!checklist.is_null() && !checklist.is_boolean())
            refuseSelection(QStringLiteral("Field \"checklist\" must be a boolean."));
        result.checklist = checklist.is_boolean() && checklist.get<bool>();
    }
    result.lineSpacing = finiteReal(formatting, "lineSpacing");
    result.firstLineIndent = finiteReal(formatting, "firstLineIndent");
    result.leftIndent = finiteReal(formatting, "leftIndent");
    result.direction = choice(formatting, "direction", {"ltr", "rtl"}).value_or(QStringLiteral("ltr"));
    result.canUndo = flag(formatting, "canUndo");
    result.canRedo = flag(formatting, "canRedo");
    result.isPainterActive = flag(formatting, "isPainterActive");
    return result;
}

EditorSelectionContext EditorSelectionContext::fromPayload(const Json& context) {
    refuseUnknownKeys(context,
                      {"isTable", "trIndex", "tdIndex", "tableId", "isImage", "isControl", "controlId", "activeZone",
                       "isReportObject", "reportObjectKind", "reportObjectPresentation", "reportObjectGroupId"},
                      QStringLiteral("Unexpected context key: "));
    EditorSelectionContext result;
    // Fields are read and checked first and dropped afterwards, so a bad value is refused even
    // where it would not be kept: a trIndex of -1 fails the report with isTable false too.
    result.isTable = flag(context, "isTable");
    result.trIndex = nonNegativeIndex(context, "trIndex");
    result.tdIndex = nonNegativeIndex(context, "tdIndex");
    result.tableId = nonEmptyText(context, "tableId");
    result.controlId = nonEmptyText(context, "controlId");
    const auto zone = choice(context, "activeZone", {"header", "main", "footer"});
    result.isReportObject = flag(context, "isReportObject");
    result.reportObjectKind = choice(context, "reportObjectKind", {"SCALAR", "TABLE", "CHART"});
    result.reportObjectPresentation =
        choice(context, "reportObjectPresentation", {"INLINE", "FIELD_GROUP", "CARD", "TABLE", "CHART"});
    result.reportObjectGroupId = nonEmptyText(context, "reportObjectGroupId");
    // Each field has passed its own check by now, so only presence is tested. The group id may be
    // missing.
    if (result.isReportObject && (!result.controlId || !result.reportObjectKind || !result.reportObjectPresentation))
        refuseSelection(QStringLiteral("Report object context requires controlId, kind and presentation."));
    // A cell position is dropped outside a table, so {"isTable": false, "trIndex": 2} compares
    // equal to a context that gives no index.
    if (!result.isTable) {
        result.trIndex.reset();
        result.tdIndex.reset();
        result.tableId.reset();
    }
    result.isImage = flag(context, "isImage");
    result.isControl = flag(context, "isControl");
    // controlId is not cleared with these, so it survives on a selection that is no report object.
    if (!result.isReportObject) {
        result.reportObjectKind.reset();
        result.reportObjectPresentation.reset();
        result.reportObjectGroupId.reset();
    }
    result.activeZone = zone.value_or(QStringLiteral("main"));
    return result;
}

EditorSelectionState EditorSelectionState::fromPayload(const Json& payload) {
    if (!payload.is_object())
        refuseSelection(QStringLiteral("Malformed selectionChange payload: \"formatting\" and \"context\" maps required."));
    // "seq" is allowed but neither checked nor stored here. Both maps must be present, though
    // either may be empty.
    refuseUnknownKeys(payload, {"seq", "formatting", "context"}, QStringLiteral("Unexpected payload root key: "));
    const auto formatting = payload.find("formatting");
    const auto context = payload.find("context");
    if (formatting == payload.end() || !formatting->is_object() || context == payload.end() || !context->is_object())
        refuseSelection(QStringLiteral("Malformed selectionChange payload: \"formatting\" and \"context\" maps required."));
    EditorSelectionState state;
    // The casts pick one base each, so a parser's result fills its half and leaves the other
    // alone. Formatting goes first, so its errors win over those of the context.
    static_cast<EditorSelectionFormatting&>(state) = EditorSelectionFormatting::fromPayload(*formatting);
    static_cast<EditorSelectionContext&>(state) = EditorSelectionContext::fromPayload(*context);
    return state;
}

// Shows a selection of the fields, so states that differ only in, say, fontSize give the same
// text. A mixed bold or italic holds no value and prints as false.
QString EditorSelectionState::text() const {
    return QStringLiteral("EditorSelectionState(bold: ") + boolText(bold.value.value_or(false)) + QStringLiteral(", italic: ") +
           boolText(italic.value.value_or(false)) + QStringLiteral(", alignment: ") + alignment + QStringLiteral(", heading: ") +
           optionalText(headingLevel) + QStringLiteral(", table: ") + boolText(isTable) + QStringLiteral(", controlId: ") +
           optionalText(controlId) + QStringLiteral(", reportObject: ") + boolText(isReportObject) + QStringLiteral("/") +
           optionalText(reportObjectKind) + QStringLiteral("/") + optionalText(reportObjectPresentation) +
           QStringLiteral(", zone: ") + activeZone + QStringLiteral(")");
}

}  // namespace nuvra::documents
