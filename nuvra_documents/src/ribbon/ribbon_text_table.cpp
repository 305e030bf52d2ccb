#include "nuvra_documents/src/ribbon/ribbon_text_table.h"

#include "platform/common/error_kinds.h"

#include <QFile>

namespace nuvra::documents {

namespace {

const QString kResource = QStringLiteral(":/nuvra_documents/src/ribbon/ribbon_texts.json");

}  // namespace

Json RibbonTextTable::packagedJson() {
    QFile file(kResource);
    if (!file.open(QIODevice::ReadOnly)) throw FormatError(QStringLiteral("The ribbon text table is not packaged."));
    const QByteArray bytes = file.readAll();
    Json table = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    if (table.is_discarded()) throw FormatError(QStringLiteral("The ribbon text table is not valid JSON."));
    return table;
}

RibbonTextTable RibbonTextTable::fromJson(const Json& table) {
    if (!table.is_object()) throw FormatError(QStringLiteral("The ribbon text table is not a map of languages."));
    RibbonTextTable parsed;
    for (const auto& [language, texts] : table.items()) {
        if (!texts.is_object()) throw FormatError(QStringLiteral("The ribbon texts of a language are not a map."));
        Texts& into = parsed.languages_[QString::fromStdString(language)];
        for (const auto& [key, text] : texts.items()) {
            if (!text.is_string()) throw FormatError(QStringLiteral("A ribbon text is not a text."));
            into.insert(QString::fromStdString(key), QString::fromStdString(text.get<std::string>()));
        }
    }
    return parsed;
}

const RibbonTextTable& RibbonTextTable::instance() {
    static const RibbonTextTable table = fromJson(packagedJson());
    return table;
}

const RibbonTextTable::Texts* RibbonTextTable::language(const QString& code) const {
    const auto it = languages_.constFind(code);
    return it == languages_.cend() ? nullptr : &*it;
}

}  // namespace nuvra::documents
