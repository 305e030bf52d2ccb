#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/dynamic_builder/contracts/definition_validation_issue.h"
#include "platform/dynamic_builder/models/definition_enums.h"

#include <QColor>
#include <QList>
#include <QString>

#include <exception>

class QLabel;
class QVBoxLayout;
class QWidget;

// Small helpers the builder's views share.
namespace nuvra::dynamic_builder::views {

// The translation of `key` in the platform namespace.
QString text(const char* key);

// A label showing outside text as plain text, optionally bold, in `color`.
QLabel* label(const QString& text, QWidget* parent = nullptr, bool bold = false, const QColor& color = {}, int pixelSize = 0);
void setLabelLook(QLabel* label, bool bold, const QColor& color, int pixelSize = 0);
// A Material icon drawn at `size` in `color`.
QLabel* icon(const QString& name, int size, const QColor& color, QWidget* parent = nullptr);
void setIcon(QLabel* label, const QString& name, int size, const QColor& color);

// A panel's body: a padded column inside a frameless scroll area that fills
// `panel`. The column's widget is the parent for what goes in it.
QVBoxLayout* scrollingColumn(QWidget* panel, int spacing = 8);
// The list a panel fills later, under what `column` holds, above a stretch.
QVBoxLayout* listBelow(QVBoxLayout* column);
// A panel's bold title and its wrapped, muted description.
void addTitleAndDescription(QVBoxLayout* column, const QString& title, const QString& description);

// A raised card holding `content`.
design::NuvraCard* raisedCard(QWidget* content);
// A column of `icon` above `text`, centred, both in `color`, in a raised card.
design::NuvraCard* emptyCard(const QString& icon, const QString& text, const QColor& color, int iconSize = 48);

QColor statusColor(const design::ControlTheme& theme, DefinitionLifecycleStatus status);

// "<prefix>: <detail>" with a leading "...Exception:" name taken off the
// detail; the prefix alone when the detail is empty or the prefix itself.
QString feedbackError(const QString& prefix, const QString& errorText);
QString errorText(const std::exception_ptr& error);

int errorCount(const QList<DefinitionValidationIssue>& issues);

}  // namespace nuvra::dynamic_builder::views
