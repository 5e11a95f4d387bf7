#pragma once

// Declarations of this level's types for headers that only name them.
namespace kelvane {

class Clock;
class DisplayProbe;
class FileDialogPort;
class FontLoader;
struct LocalDateTime;
class MessageBoxes;
class Paths;
class ProcessPort;
class ProgramControl;
class Random;
class Scheduler;
class SettingsStore;
class SingleInstanceLock;

}  // namespace kelvane
