#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

namespace nuvra::organization {

// The headline, cards, states and rows the structure pages share.
namespace OrgPageParts {

// "code • second".
QString subtitle(const QString& code, const QString& second);
// The page title in the headline style.
QLabel* headline(const QString& text, QWidget* parent);
// A raised card around `content`.
QWidget* raisedCard(QWidget* content, QWidget* parent);
// A centred progress indicator.
QWidget* loading(QWidget* parent);
// "lblError", the failure's text and a retry button ("btnRetry").
QWidget* failure(const QString& detail, std::function<void()> onRetry, QWidget* parent);
// One list row: a glyph, the title, the subtitle and an optional chip at the end.
QWidget* row(const QString& icon, const QString& title, const QString& subtitleText, const QString& chip, QWidget* parent);

}  // namespace OrgPageParts

}  // namespace nuvra::organization
