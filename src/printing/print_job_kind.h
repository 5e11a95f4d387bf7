#pragma once

namespace kelvane::printing {

// The two print jobs: the whole school day by day (`DayTablesJob`) or one
// small table per class-section (`ClassTablesJob`).
enum class PrintJobKind { DayTables, ClassTables };

}  // namespace kelvane::printing
