#pragma once

// Declarations of this level's types for headers that only name them.
namespace kelvane::grid {

class CellClassKeys;
class ClassDayCodes;
struct GridCell;
class GridLayout;
class GridScroll;
class PermutationTable;
class RegisterClassBoxes;
class TimetableGrid;

}  // namespace kelvane::grid
