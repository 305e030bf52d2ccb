#pragma once

class QWidget;

namespace nuvra::reporting {

// What the studio shows when its canvas cannot run: the documents package's
// notice in the interface language (the ribbon keeps its own Arabic texts).
QWidget* studioWebOnlyNotice(QWidget* parent);

}  // namespace nuvra::reporting
