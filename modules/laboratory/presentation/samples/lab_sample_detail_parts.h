#pragma once

#include "platform/design_system/design_forward.h"

#include <QLabel>
#include <QString>
#include <QWidget>

#include <functional>

class QHBoxLayout;

namespace nuvra::lab {

// Plain-text labels of the sample detail sections.
enum class LabTextRole { body, bold, muted, small, title, headline, italic };
QLabel* labDetailLabel(const QString& text, LabTextRole role, QWidget* parent = nullptr);
// Bold text in the laboratory accent on a tint of it, `tintAlpha` strong;
// `shape` gives the label's corners and padding.
QLabel* labAccentLabel(const QString& text, float tintAlpha, const QString& shape, QWidget* parent);
// The line of one entry of a detail list on `row`: its parts 12 apart, with
// a little room above and below.
QHBoxLayout* labDetailEntryLine(QWidget* row);
// A link in the primary colour, bold and underlined, that runs `onTap`.
QLabel* labDetailLink(const QString& text, std::function<void()> onTap, QWidget* parent = nullptr);
// A raised card with an icon, a bold title, a divider and the content.
design::NuvraCard* labSectionCard(const QString& icon, const QString& title, QWidget* content, QWidget* parent = nullptr);
// A thin horizontal rule.
QWidget* labDivider(QWidget* parent = nullptr);

}  // namespace nuvra::lab
