#pragma once

#include "platform/identifications/presentation/label_sheet.h"

#include <QString>

namespace nuvra::identifications {

// The label sheet as an HTML document: one label per page at the
// template's size in millimetres, right to left.
class BarcodePhysicalLabelPrinter {
public:
    // Throws like planLabelSheet.
    static QString generateLabelsHtml(int copies, const QStringList& displayCodes, const QString& title,
                                      const LabelTemplateDTO& labelTemplate, const QStringList& tokens,
                                      const QDateTime& now = QDateTime::currentDateTime());
    static QString labelsHtml(const LabelSheet& sheet);

    // "&" first, then "<", ">" and the double quote.
    static QString escapeHtml(const QString& text);
};

}  // namespace nuvra::identifications
