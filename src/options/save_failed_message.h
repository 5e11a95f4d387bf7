#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/message_boxes.h"
#include "common/result.h"

namespace kelvane::options {

// The messages that tell a file could not be written, in the shipped fonts' letter shapes.
inline constexpr std::u16string_view kSaveFailedMessage =
    u"مةلةفةكة خةزن ناكريت لةوانةية شويَني مةلةفةكة طوَرِابيَت\r\n"
    u"ياخود لةوانةية مةلةفةكة تةنها بوَ خويَندنةوةبيَت";
// The disk (or the user's share of it) is full.
inline constexpr std::u16string_view kNoSpaceSaveFailedMessage =
    u"مةلةفةكة خةزن ناكريت شويَني بةتالَ لةسةر ديسكةكة نةماوة";
// The file would be larger than allowed: than a document the program reads back, or than the
// system lets a file grow.
inline constexpr std::u16string_view kTooLargeSaveFailedMessage =
    u"مةلةفةكة خةزن ناكريت ضونكة زوَر طةورةية";

// A name the program or the file system does not take (too long for it): the user is asked to
// rename the file or move it.
inline constexpr std::u16string_view kRefusedNameMessage =
    u"تكايه ناوى فايلهكهت بگوَره يان شوينس فايلهكت بگوازهوه ";

// True for the system's errors that say no space is left for a file: on the disk, or in the
// user's share of it (ENOSPC, EDQUOT).
bool meansNoSpaceLeft(int systemError);

// What the user is told when the file at path could not be written: the save message, saying
// why when the system's error names a cause the user can act on (no space left, a file too
// large), or the refused name message for a name too long; with the file's path apart from it.
FileMessage saveFailedMessage(const std::filesystem::path& path, const Error& cause);

}  // namespace kelvane::options
