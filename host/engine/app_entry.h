#pragma once

// The contract between the engine and the compiled application library.
// The entry starts the application and answers 0; any other answer, or an
// exception, counts as a failed start. The application may also report a
// later failure through Engine::reportEntryFailure.
extern "C" {
typedef int (*NuvraAppEntry)(int argc, const char* const* argv);
}

namespace nuvra::engine {

// Symbol the engine looks up when the project names no entry point.
inline constexpr const char* kDefaultEntryPoint = "nuvra_app_main";

}  // namespace nuvra::engine
