#pragma once

#include <QColor>
#include <QString>

#include <exception>
#include <functional>

class QLabel;
class QWidget;

namespace nuvra::design {
class FlowLayout;
class NuvraCard;
}  // namespace nuvra::design

namespace nuvra::attendance {

// The building blocks the student pages share.
// The separator between the parts of one line of text.
inline QString dot() { return QStringLiteral(" · "); }

QLabel* plainLabel(const QString& text, const QColor& colour = {}, bool bold = false);
QLabel* sectionHeading(const QString& key, bool bold);
design::NuvraCard* raisedCard(QWidget* body, std::function<void()> onTap = {});
// A plain card around `body`, named `name`.
design::NuvraCard* namedCard(QWidget* body, const QString& name);
QWidget* centredBox(QWidget* child);
void addStatusBadge(design::FlowLayout* row, const QString& status, const QString& text);
// The failure's text with the retry action "edu_retry".
QWidget* errorPanel(std::exception_ptr error, std::function<void()> retry);

}  // namespace nuvra::attendance
