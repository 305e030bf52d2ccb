#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::metadata {

// How a field is rendered; the name of a member is its renderer's key.
enum class MetadataFieldType { text, number, select, date, boolean };

QString metadataFieldTypeName(MetadataFieldType type);

// One field of a rendered form.
struct MetadataFieldConfig {
    QString key;  // the key of the field's value in the form's value map
    QString label;
    MetadataFieldType type = MetadataFieldType::text;
    std::optional<QStringList> options;  // a select field's choices

    friend bool operator==(const MetadataFieldConfig&, const MetadataFieldConfig&) = default;
};

struct MetadataSectionConfig {
    QString title;
    QList<MetadataFieldConfig> fields;

    friend bool operator==(const MetadataSectionConfig&, const MetadataSectionConfig&) = default;
};

struct MetadataEntitySchema {
    QList<MetadataSectionConfig> sections;

    friend bool operator==(const MetadataEntitySchema&, const MetadataEntitySchema&) = default;
};

}  // namespace nuvra::metadata
