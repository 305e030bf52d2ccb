#pragma once

#include <QString>
#include <QVariantMap>

class QWidget;

namespace nuvra::lab {

class LabShellState;

// The shell's test builder page from its navigation arguments: "definition"
// (a catalog version or a definition) opens that test, "isNew" a blank new
// test; without either it opens over the demonstration definition.
QWidget* labTestBuilderShellPage(QWidget* parent, LabShellState& state, const QVariantMap& args);

// What tells one builder page from another: the test it opens.
QString labTestBuilderViewIdentity(const QVariantMap& args);

}  // namespace nuvra::lab
