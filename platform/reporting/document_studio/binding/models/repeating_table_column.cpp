/*
 * Checks a dynamic table column when it is built, then writes it to JSON and supports comparing
 * and hashing it. Since the fields are set only through the constructor or by copying another
 * column, a column that exists has passed the checks.
 */
#include "platform/reporting/document_studio/binding/models/repeating_table_column.h"

#include "platform/reporting/document_studio/binding/models/contract_validation_exception.h"

#include <QHash>

namespace nuvra::reporting {

namespace {

bool isAlignment(const QString& alignment) { return alignment == u"left" || alignment == u"center" || alignment == u"right"; }

}  // namespace

RepeatingTableColumn::RepeatingTableColumn(QString fieldKey, QString label, std::optional<ScalarFormatterConfig> formatterConfig,
                                           double width, QString alignment, bool wrap)
    : fieldKey_(std::move(fieldKey)),
      label_(std::move(label)),
      formatterConfig_(std::move(formatterConfig)),
      width_(width),
      alignment_(std::move(alignment)),
      wrap_(wrap) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    // Exactly 40 and exactly 1000 pass.
    if (!(width_ >= kMinWidth && width_ <= kMaxWidth)) {
        throw ContractValidationException(
            QStringLiteral("RepeatingTableColumn '%1' width must be between 40 and 1000").arg(fieldKey_));
    }
    if (!isAlignment(alignment_)) {
        throw ContractValidationException(QStringLiteral("RepeatingTableColumn '%1' alignment is invalid").arg(fieldKey_));
    }
    // The checks read the members, as the parameters have already been moved from. Trimming serves
    // the test alone; the stored key keeps its spaces.
    if (fieldKey_.trimmed().isEmpty()) {
        throw ContractValidationException(QStringLiteral("RepeatingTableColumn 'fieldKey' must be a non-empty string"));
    }
}

Json RepeatingTableColumn::toJson() const {
    Json json = Json::object();
    json["fieldKey"] = fieldKey_.toStdString();
    json["label"] = label_.toStdString();
    if (formatterConfig_) json["formatterConfig"] = formatterConfig_->toJson();
    json["width"] = width_;
    json["alignment"] = alignment_.toStdString();
    // A missing "wrap" stands for wrapping on, so code reading this JSON must take true as the
    // default.
    if (!wrap_) json["wrap"] = false;
    return json;
}

bool RepeatingTableColumn::operator==(const RepeatingTableColumn& other) const {
    return fieldKey_ == other.fieldKey_ && label_ == other.label_ && formatterConfig_ == other.formatterConfig_ &&
           width_ == other.width_ && alignment_ == other.alignment_ && wrap_ == other.wrap_;
}

std::size_t qHash(const RepeatingTableColumn& column, std::size_t seed) {
    // A column without a format contributes 0. Every value mixed in is either compared by
    // operator== or constant, so equal columns get equal hashes.
    const std::size_t format = column.formatterConfig() ? qHash(*column.formatterConfig()) : 0;
    return qHashMulti(seed, column.fieldKey(), column.label(), format, static_cast<int>(column.nullBehavior()), column.width(),
                      column.alignment(), column.wrap());
}

}  // namespace nuvra::reporting
