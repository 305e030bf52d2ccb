#pragma once

#include "host/system_theme_source.h"
#include "host/title_bar_theme.h"

#include <memory>
#include <string>
#include <vector>

namespace nuvra::host {

// Process preparation before the application object exists: console
// attachment on Windows, nothing elsewhere.
void prepareConsole();

// COM on the GUI thread, apartment-threaded (Windows; nothing elsewhere).
void initializeCom();
void releaseCom();

// The command-line arguments after the program's name, as UTF-8. Must run
// before QApplication strips its own options from argv.
std::vector<std::string> commandLineArgumentsUtf8(int argc, const char* const* argv);

// False when no window can be opened at all; the hint says what to do.
bool canOpenWindows(std::string& hint);

std::unique_ptr<SystemThemeSource> createSystemThemeSource();
std::unique_ptr<TitleBarTheme> createTitleBarTheme();

}  // namespace nuvra::host
