#pragma once

#include "platform/common/json.h"
#include "platform/reporting/document_studio/binding/models/binding_dialog_options.h"
#include "platform/reporting/document_studio/binding/models/scalar_formatter_config.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace nuvra::reporting {

// One column of a dynamic table: which output field, its header, its format
// and how the cell is laid out.
class RepeatingTableColumn {
public:
    static constexpr double kMinWidth = 40;
    static constexpr double kMaxWidth = 1000;

    // ContractValidationException, checked in this order: width outside
    // 40..1000, alignment other than left/center/right, blank field key.
    RepeatingTableColumn(QString fieldKey, QString label, std::optional<ScalarFormatterConfig> formatterConfig, double width,
                         QString alignment, bool wrap);

    const QString& fieldKey() const { return fieldKey_; }
    const QString& label() const { return label_; }
    const std::optional<ScalarFormatterConfig>& formatterConfig() const { return formatterConfig_; }
    ScalarNullBehavior nullBehavior() const { return ScalarNullBehavior::preserve; }
    double width() const { return width_; }
    const QString& alignment() const { return alignment_; }
    bool wrap() const { return wrap_; }

    // "fieldKey", "label", "formatterConfig" when set, "width", "alignment",
    // and "wrap": false only when wrap is off.
    Json toJson() const;

    bool operator==(const RepeatingTableColumn& other) const;

private:
    QString fieldKey_;
    QString label_;
    std::optional<ScalarFormatterConfig> formatterConfig_;
    double width_;
    QString alignment_;
    bool wrap_;
};

std::size_t qHash(const RepeatingTableColumn& column, std::size_t seed = 0);

}  // namespace nuvra::reporting
