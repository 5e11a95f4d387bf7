#pragma once

// Declarations of this level's types for headers that only name them.
namespace kelvane::generation {

struct ArrangementContext;
class ArrangementEngine;
struct ArrangementRun;
class EngineRecount;
class Form0;
class LessonModel;
class RunEnd;
class RunSearches;

}  // namespace kelvane::generation
