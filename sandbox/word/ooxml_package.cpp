/*
 * Builds an Office Open XML package in memory: zipPackage writes the parts one by one through
 * addPackagePart and gives up at the first failure, and packageRelations supplies the XML that
 * points to the main document.
 */
#include "sandbox/word/ooxml_package.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QBuffer>

namespace nuvra::sandbox::word {

namespace {

bool addPackagePart(QuaZip& zip, const PackagePart& part, const QDateTime& modified) {
    QuaZipFile file(&zip);
    QuaZipNewInfo info(part.first);
    info.dateTime = modified;
    if (!file.open(QIODevice::WriteOnly, info)) return false;
    const bool written = file.write(part.second) == part.second.size();
    // Closing finishes the entry and can fail itself, so the zip error is read after it.
    file.close();
    return written && file.getZipError() == UNZ_OK;
}

}  // namespace

// The target is inserted unescaped and must already be valid inside an XML attribute.
QByteArray packageRelations(const char* target) {
    return QByteArray(
               R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
               R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
               R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target=")") +
           target + R"("/>)" + "</Relationships>";
}

QByteArray zipPackage(const QList<PackagePart>& parts, const QDateTime& modified, QString* failedPart) {
    const auto fail = [failedPart](const QString& name) {
        if (failedPart) *failedPart = name;
        return QByteArray();
    };
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate)) return fail(QStringLiteral("zip"));
    for (const PackagePart& part : parts) {
        if (!addPackagePart(zip, part, modified)) {
            zip.close();
            return fail(part.first);
        }
    }
    // Closing writes the zip's central directory; before it, the bytes are no readable archive and
    // the error state is not final.
    zip.close();
    if (zip.getZipError() != UNZ_OK) return fail(QStringLiteral("zip"));
    return bytes;
}

}  // namespace nuvra::sandbox::word
