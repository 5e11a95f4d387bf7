#pragma once

// Declarations of this level's types for headers that only name them.
namespace kelvane::reg {

class AnnouncementPanel;
struct AssignmentRow;
struct DuplicateEntry;
class RegisterEntry;
class RegisterForm;
class RegisterSettings;
class RegisterSorter;
class RegisterWindowModel;
class SchoolShapeSource;
class TeacherRegister;
class WorkloadSummary;

}  // namespace kelvane::reg
