#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include <functional>

namespace nuvra::design {
class NuvraCard;
}

namespace nuvra::lab {

// Plain-text labels of the sample detail sections.
enum class LabTextRole { body, bold, muted, small, title, headline, italic };
QLabel* labDetailLabel(const QString& text, LabTextRole role, QWidget* parent = nullptr);
// A link in the primary colour, bold and underlined, that runs `onTap`.
QLabel* labDetailLink(const QString& text, std::function<void()> onTap, QWidget* parent = nullptr);
// A raised card with an icon, a bold title, a divider and the content.
design::NuvraCard* labSectionCard(const QString& icon, const QString& title, QWidget* content, QWidget* parent = nullptr);
// A thin horizontal rule.
QWidget* labDivider(QWidget* parent = nullptr);

}  // namespace nuvra::lab
