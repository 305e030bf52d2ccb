#include "platform/reporting/document_studio/localization/document_studio_text_table.h"

#include "platform/common/error_kinds.h"

#include <QFile>

namespace nuvra::reporting {

namespace {

const QString kResource = QStringLiteral(":/platform/reporting/document_studio/localization/document_studio_texts.json");

}  // namespace

Json DocumentStudioTextTable::packagedJson() {
    QFile file(kResource);
    if (!file.open(QIODevice::ReadOnly)) throw FormatError(QStringLiteral("The studio text table is not packaged."));
    const QByteArray bytes = file.readAll();
    Json table = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (table.is_discarded()) throw FormatError(QStringLiteral("The studio text table is not valid JSON."));
    return table;
}

DocumentStudioTextTable DocumentStudioTextTable::fromJson(const Json& table) {
    if (!table.is_object()) throw FormatError(QStringLiteral("The studio text table is not a map of languages."));
    DocumentStudioTextTable parsed;
    for (const auto& [language, texts] : table.items()) {
        if (!texts.is_object()) throw FormatError(QStringLiteral("The studio texts of a language are not a map."));
        Texts& into = parsed.languages_[QString::fromStdString(language)];
        for (const auto& [key, text] : texts.items()) {
            if (!text.is_string()) throw FormatError(QStringLiteral("A studio text is not a text."));
            into.insert(QString::fromStdString(key), QString::fromStdString(text.get<std::string>()));
        }
    }
    return parsed;
}

const DocumentStudioTextTable& DocumentStudioTextTable::instance() {
    static const DocumentStudioTextTable table = fromJson(packagedJson());
    return table;
}

const DocumentStudioTextTable::Texts* DocumentStudioTextTable::language(const QString& code) const {
    const auto it = languages_.constFind(code);
    return it == languages_.cend() ? nullptr : &*it;
}

}  // namespace nuvra::reporting
