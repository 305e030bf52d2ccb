#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <utility>

namespace nuvra::sandbox::word {

// What every Office Open XML package's content types start with: the XML
// head and the default types of relations and XML parts. A writer adds its
// parts' types and closes with "</Types>".
inline constexpr char kContentTypesHead[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)";

// The package's own relations ("_rels/.rels"): its main document at `target`.
QByteArray packageRelations(const char* target);

// One part of a package: its name in the zip and its bytes.
using PackagePart = std::pair<QString, QByteArray>;

// The zip package of `parts` in their order, every entry dated `modified`.
// Empty when it could not be written; `failedPart` then names the part, or
// "zip" for the archive itself.
QByteArray zipPackage(const QList<PackagePart>& parts, const QDateTime& modified, QString* failedPart = nullptr);

}  // namespace nuvra::sandbox::word
