#pragma once

#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "platform/reporting/document_studio/binding/models/scalar_formatter_config.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace nuvra::reporting {

// How the field group dialog classes a field for its format presets.
enum class FieldGroupFieldClass { numeric, dateOrTime, other };
// On the trimmed, upper-cased data type; date or time when it contains DATE or TIME.
FieldGroupFieldClass fieldGroupFieldClassOf(const QString& dataType);

// One format an author can pick for a field group member.
class FieldGroupFormatPreset {
public:
    FieldGroupFormatPreset(QString presetId, QString labelKey, std::vector<std::pair<QString, QString>> labelArgs,
                           std::optional<ScalarFormatterConfig> config);

    const QString& presetId() const { return presetId_; }
    const QString& labelKey() const { return labelKey_; }
    // Values for the label's "{n}", "{code}" or "{pattern}".
    const std::vector<std::pair<QString, QString>>& labelArgs() const { return labelArgs_; }
    // None for the automatic preset, which sends no format.
    const std::optional<ScalarFormatterConfig>& config() const { return config_; }

    // The shared automatic preset ("auto").
    static const FieldGroupFormatPreset& automatic();
    // The presets offered for a field, in the order shown.
    static QList<FieldGroupFormatPreset> forField(const documents::CompiledOutputField& field);
    // The first offered preset with that id; the automatic one otherwise.
    static FieldGroupFormatPreset byId(const documents::CompiledOutputField& field, const std::optional<QString>& presetId);

private:
    QString presetId_;
    QString labelKey_;
    std::vector<std::pair<QString, QString>> labelArgs_;
    std::optional<ScalarFormatterConfig> config_;
};

}  // namespace nuvra::reporting
