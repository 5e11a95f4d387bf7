#pragma once

// Declarations of this level's types for headers that only name them.
namespace kelvane::options {

class DocumentPlace;
class DocumentSaver;
class MainWindowLink;
class SchoolOptions;

}  // namespace kelvane::options
