#pragma once

// The field builder's design workspace sizes, in logical pixels.
namespace nuvra::metadata::builder {

inline constexpr int kOneRowFromWidth = 900;
inline constexpr int kLibraryWidth = 250;
inline constexpr int kInspectorWidth = 360;
inline constexpr int kPanelHeight = 480;

enum class WorkspaceArrangement { oneRow, column };

// Side by side from 900 wide; narrower, one scrolling column.
constexpr WorkspaceArrangement arrangementFor(int availableWidth) {
    return availableWidth >= kOneRowFromWidth ? WorkspaceArrangement::oneRow : WorkspaceArrangement::column;
}

}  // namespace nuvra::metadata::builder
