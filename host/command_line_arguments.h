#pragma once

#include <QStringView>

#include <string>
#include <vector>

namespace nuvra::host {

// Longest argument handed on, in UTF-16 code units.
inline constexpr qsizetype kMaxArgumentUnits = 32767;

// One argument as UTF-8: at most its first kMaxArgumentUnits units, converted
// strictly; empty when there is nothing to convert or the text is invalid
// (an unpaired surrogate, also one left by the cut).
std::string utf8FromWide(QStringView argument);

// The same for an argument given as bytes: they must be valid UTF-8.
std::string utf8FromLocalArgument(const char* argument);

// argv[1..] converted one by one; every argument keeps its place.
std::vector<std::string> argumentsFromArgv(int argc, const char* const* argv);

}  // namespace nuvra::host
