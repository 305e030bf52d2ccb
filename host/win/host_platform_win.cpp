// Windows side of the host: console, COM, the command line as UTF-16 and
// the title bar that follows "AppsUseLightTheme".
#include "host/command_line_arguments.h"
#include "host/engine/engine.h"
#include "host/host_platform.h"

#include <QWidget>

#include <dwmapi.h>
#include <io.h>
#include <objbase.h>
#include <shellapi.h>
#include <windows.h>

#include <cstdio>
#include <iostream>

namespace nuvra::host {

namespace {

constexpr DWORD kImmersiveDarkModeAttribute = 20;

// A missing handle is null, a failed lookup gives INVALID_HANDLE_VALUE, and a stale handle has an
// unknown file type. Output redirected to a file or pipe passes all three tests, so prepareConsole
// leaves it alone.
bool handleIsUsable(DWORD stdHandle) {
    HANDLE handle = GetStdHandle(stdHandle);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void reopenOnConsole(FILE* stream, int fallbackFrom) {
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0) {
        _dup2(fallbackFrom, _fileno(stream));
    }
}

// Answers inside request() itself, before it returns. When the value is missing or is not a DWORD
// nothing is emitted, so the title bar keeps its last state.
class RegistryThemeSource : public SystemThemeSource {
public:
    void request() override {
        DWORD value = 0;
        DWORD size = sizeof(value);
        const LSTATUS status =
            RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                         L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
        if (status == ERROR_SUCCESS) {
            // The value says whether apps use the light theme, so 0 means dark.
            emit darkModeRead(value == 0);
        }
    }
};

class DwmTitleBarTheme : public TitleBarTheme {
public:
    void apply(QWidget* window, bool dark) override {
        if (!window) {
            return;
        }
        // The attribute is read as a four-byte BOOL, so a C++ bool would have the wrong size.
        const BOOL value = dark ? TRUE : FALSE;
        DwmSetWindowAttribute(reinterpret_cast<HWND>(window->winId()), kImmersiveDarkModeAttribute, &value, sizeof(value));
    }
};

}  // namespace

void prepareConsole() {
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        // A windowed program starts without usable standard handles; without
        // this, output would not reach the console it attached to.
        if (!handleIsUsable(STD_OUTPUT_HANDLE)) {
            FILE* reopened = nullptr;
            freopen_s(&reopened, "CONOUT$", "w", stdout);
        }
        if (!handleIsUsable(STD_ERROR_HANDLE)) {
            FILE* reopened = nullptr;
            freopen_s(&reopened, "CONOUT$", "w", stderr);
        }
        return;
    }
    // Reached when there is no parent console to attach to; only a debugged process then gets a
    // console of its own.
    if (IsDebuggerPresent() && AllocConsole()) {
        // stdout goes first because the next call passes its descriptor as the fallback for
        // stderr.
        reopenOnConsole(stdout, _fileno(stdout));
        reopenOnConsole(stderr, _fileno(stdout));
        std::ios::sync_with_stdio();
        engine::resyncOutputStreams();
    }
}

// The apartment belongs to the calling thread, so releaseCom has to run on that same thread.
void initializeCom() { (void)CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }

void releaseCom() { CoUninitialize(); }

// Ignores the narrow arguments and splits the process's wide command line instead, which keeps
// characters outside the ANSI code page.
std::vector<std::string> commandLineArgumentsUtf8(int, const char* const*) {
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) {
        return arguments;
    }
    // Index 0 is the program name: "app.exe a b" gives a count of 3 and the result {"a", "b"}.
    for (int i = 1; i < count; ++i) {
        arguments.push_back(utf8FromWide(QStringView(wide[i])));
    }
    // The array and its strings are one block, so a single LocalFree releases them all.
    LocalFree(wide);
    return arguments;
}

bool canOpenWindows(std::string&) { return true; }

std::unique_ptr<SystemThemeSource> createSystemThemeSource() { return std::make_unique<RegistryThemeSource>(); }

std::unique_ptr<TitleBarTheme> createTitleBarTheme() { return std::make_unique<DwmTitleBarTheme>(); }

}  // namespace nuvra::host
