#pragma once

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace nuvra {

// Layouts of the studio's nested parts: no margins of their own (the part
// around them keeps the padding), `spacing` between their items, else the
// style's spacing.
QVBoxLayout* flushColumn(QWidget* holder, int spacing);
QHBoxLayout* flushRow(QWidget* holder, int spacing);
QVBoxLayout* flushColumn(QWidget* holder);
QHBoxLayout* flushRow(QWidget* holder);

}  // namespace nuvra
