#pragma once

// Declarations of this level's types for headers that only name them.
namespace kelvane::printing {

class Err1;
struct ErrorList;
class Form3;
class PageDevice;
class PrintClassPicks;
class PrintHost;
struct PrintSnapshot;
class PrinterPort;

}  // namespace kelvane::printing
