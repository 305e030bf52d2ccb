/*
 * Names the widgets and parameter structs without defining them, so a header can hold pointers or
 * references to them and stay free of their full headers. Code that constructs one, derives from
 * it or calls its methods still needs the header that defines it.
 */
#pragma once

// The design system's widgets and parts by name, for headers that only point at them.
namespace nuvra::design {

class AccessControlledAction;
class CardKeyboardFocus;
// The struct or class keyword should match the definition, since some compilers warn on a mismatch
// and MSVC encodes it in linker names.
struct ControlTheme;
class DateField;
class DropdownView;
class FlowLayout;
class GlyphButton;
class IconView;
class KeyedRows;
class LineLimitedLabel;
class NuvraAttachmentPicker;
class NuvraBadge;
class NuvraBarChart;
class NuvraButton;
struct NuvraButtonParams;
class NuvraCalendarBoard;
class NuvraCard;
class NuvraChip;
class NuvraCollapsibleSection;
class NuvraDateDialog;
class NuvraDatePicker;
class NuvraDetailsDrawer;
class NuvraDonutChart;
// Uses name the value type, as in NuvraDropdown<int>*.
template <typename T>
class NuvraDropdown;
class NuvraEmptyState;
class NuvraFacilitySelector;
class NuvraFileDropZone;
class NuvraFluidCardGrid;
struct NuvraFluidCardGridParams;
class NuvraIconButton;
class NuvraImageUploadCard;
class NuvraKanbanBoard;
class NuvraKpiCard;
class NuvraMaterialDataTable;
class NuvraPagination;
struct NuvraPickedImageData;
class NuvraProgressBar;
class NuvraResponsiveCardGrid;
class NuvraSearchBox;
class NuvraSegmentedControl;
class NuvraSpinner;
class NuvraStatusBadge;
class NuvraSwitch;
class NuvraTagsInput;
class NuvraTextController;
class NuvraTextField;
class NuvraUniversalTopBar;
class NuvraUserAvatarMenu;
struct NuvraUserAvatarMenuParams;
class NuvraViewModeSelector;
class NuvraWizardDialog;
class NuvraWorkbenchToolbar;

}  // namespace nuvra::design
