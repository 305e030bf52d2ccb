#pragma once

class QWidget;

namespace nuvra::host {

// Makes a top-level window's title bar light or dark.
class TitleBarTheme {
public:
    virtual ~TitleBarTheme() = default;
    virtual void apply(QWidget* window, bool dark) = 0;
};

}  // namespace nuvra::host
