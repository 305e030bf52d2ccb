#pragma once

#include "platform/reporting/models/saved_query_records.h"

#include <QString>

class QLabel;
class QWidget;

namespace nuvra::reporting {

// Small pieces the binding dialogs share.

// A bold section heading.
QLabel* makeSectionHeading(const QString& text);
// Small text in the theme's muted colour.
QLabel* makeMutedText(const QString& text);
// The text of a validation or save failure, in the error colour.
QLabel* makeErrorText();
// The query's name in `language`, else in English, else its code.
QString savedQueryName(const StatisticalSavedQuerySource& source, const QString& language);

}  // namespace nuvra::reporting
