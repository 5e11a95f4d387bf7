#pragma once

// Declarations of this level's types for headers that only name them.
namespace kelvane::mainwindow {

class AboutBox;
class ChromeLooks;
class ClassWeekBlink;
class DayLabels;
class HandPlacement;
class HeaderDates;
class InstructionBox;
class MainWindow;
class MainWindowRecount;
class OptionMirrors;
class OptionsWindowHooks;
class Picks;
class RearrangementState;
class RecountGrid;
class RecountRequest;
class RegisterTotalsBlink;
class RowListPicking;
class RowStatusList;
class SchoolShape;
class StatusTotals;
class SwapTool;
class SwapToolHooks;
class TextMeasurer;
class WindowState;

}  // namespace kelvane::mainwindow
