#include "printing/pdf_file_request.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/message_boxes.h"
#include "common/utf8.h"
#include "fakes/fake_file_dialog_port.h"
#include "fakes/fake_message_port.h"
#include "fakes/test_folder.h"
#include "options/document_file_commands.h"
#include "options/document_place.h"

namespace kelvane::printing {
namespace {

struct PdfNameCase {
  std::u16string jobName;
  std::u16string proposed;
};

class PdfFileRequestTest : public ::testing::TestWithParam<PdfNameCase> {};

TEST_P(PdfFileRequestTest, ProposesTheJobNameAsAPdfFile) {
  const FileDialogRequest request = pdfFileRequest(GetParam().jobName);
  EXPECT_EQ(request.kind, FileDialogKind::Save);
  EXPECT_EQ(request.filter, u"PDF|*.pdf");
  EXPECT_EQ(request.fileName, GetParam().proposed);
}

INSTANTIATE_TEST_SUITE_P(
    JobNames, PdfFileRequestTest,
    ::testing::Values(PdfNameCase{u"ئازادى.PDF", u"ئازادی.pdf"},
                      PdfNameCase{u"ئازادى", u"ئازادی.pdf"},
                      // The stored spellings of ڕ ۆ ە ڵ ێ.
                      PdfNameCase{u"رِوَژهه\u200Cلَات نيَو.PDF", u"ڕۆژهەڵات نێو.pdf"},
                      PdfNameCase{u".PDF", u"Kelvane.pdf"}, PdfNameCase{u"", u"Kelvane.pdf"}));

std::u16string repeated(std::u16string_view part, int times) {
  std::u16string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

// However long the school's name, the proposed file's name fits the 255 bytes a name may have
// on disk (UTF-8), ".pdf" included: a Kurdish letter takes two bytes, so 125 of them stay.
TEST(PdfFileRequest, ALongSchoolNameIsCutToAFileNameThatFits) {
  struct Case {
    std::u16string jobName;
    std::u16string proposed;
  };
  const std::vector<Case> cases = {
      {repeated(u"ز", 100) + u".PDF", repeated(u"ز", 100) + u".pdf"},
      {repeated(u"ز", 127) + u".PDF", repeated(u"ز", 125) + u".pdf"},
      {repeated(u"ز", 128) + u".PDF", repeated(u"ز", 125) + u".pdf"},
      {repeated(u"ز", 200) + u".PDF", repeated(u"ز", 125) + u".pdf"},
      // Counted in the real letters: ڵ is stored as two characters.
      {repeated(u"لَ", 130) + u".PDF", repeated(u"ڵ", 125) + u".pdf"},
      {std::u16string(300, u'S') + u".PDF", std::u16string(251, u'S') + u".pdf"},
  };
  for (const Case& c : cases) {
    const std::u16string proposed = pdfFileRequest(c.jobName).fileName;
    EXPECT_EQ(toUtf8(proposed), toUtf8(c.proposed));
    EXPECT_LE(toUtf8(proposed).size(), 255u);
  }
}

// The PDF dialog over a folder with the open document and another file.
class ChoosePdfFileTest : public ::testing::Test {
 protected:
  ChoosePdfFileTest() {
    for (const std::filesystem::path& file : {document, other}) std::ofstream(file) << "kept";
    place.setCurrentDocumentPath(document);
  }

  std::optional<std::filesystem::path> choose() {
    return choosePdfFile(dialogs, messageBoxes, place, u"ئازادى.PDF");
  }
  std::vector<std::u16string> shownTexts() const {
    std::vector<std::u16string> texts;
    for (const MessageBoxRequest& box : messages.shown) texts.push_back(box.text);
    return texts;
  }

  kelvane::testing::TestFolder folder;
  std::filesystem::path document = folder.path() / "school.KUQ";
  std::filesystem::path other = folder.path() / "other.pdf";
  std::filesystem::path fresh = folder.path() / "fresh.pdf";
  options::DocumentPlace place{folder.path() / "scratch.tmp"};
  kelvane::testing::FakeFileDialogPort dialogs;
  kelvane::testing::FakeMessagePort messages;
  MessageBoxes messageBoxes{messages};
};

TEST_F(ChoosePdfFileTest, ANewFileIsTakenWithoutAQuestion) {
  dialogs.answers = {fresh};
  EXPECT_EQ(choose(), fresh);
  EXPECT_TRUE(messages.shown.empty());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0], pdfFileRequest(u"ئازادى.PDF"));
}

TEST_F(ChoosePdfFileTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
  struct Case {
    std::deque<int> answers;
    std::optional<std::filesystem::path> chosen;
    std::size_t dialogs;
  };
  const Case cases[] = {
      {{message_result::kYes}, other, 1},
      // Asked again after a no; the second choice is a new file.
      {{message_result::kNo}, fresh, 2},
  };
  for (const Case& c : cases) {
    dialogs.shown.clear();
    messages.shown.clear();
    dialogs.answers = {other, fresh};
    messages.answers = c.answers;
    EXPECT_EQ(choose(), c.chosen);
    EXPECT_EQ(dialogs.shown.size(), c.dialogs);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, options::kOverwriteQuestion);
    EXPECT_EQ(messages.shown[0].title, options::kOverwriteTitle);
    EXPECT_EQ(messages.shown[0].style & message_style::kYesNo, message_style::kYesNo);
  }
}

// However it is named, the open document is never taken, not even when the
// user would agree to replace it; a cancel then ends the choice.
TEST_F(ChoosePdfFileTest, TheOpenDocumentIsNeverTaken) {
  const std::filesystem::path link = folder.path() / "link.pdf";
  std::filesystem::create_symlink(document, link);
  const std::filesystem::path roundabout = folder.path() / "." / "school.KUQ";
  dialogs.answers = {document, link, roundabout, std::nullopt};
  messages.answers = {message_result::kYes, message_result::kYes, message_result::kYes};

  EXPECT_EQ(choose(), std::nullopt);
  EXPECT_EQ(dialogs.shown.size(), 4u);
  EXPECT_EQ(shownTexts(),
            std::vector<std::u16string>(3, std::u16string(options::kRefusedNameMessage)));
}

// A name longer than the file system takes is refused at once, before the job is drawn for it,
// and the dialog asks again; a name of 255 bytes is taken.
TEST_F(ChoosePdfFileTest, ANameTooLongForTheFileSystemIsRefusedAndAskedAgain) {
  const std::filesystem::path tooLong = folder.path() / (repeated(u"ز", 126) + u".pdf");
  const std::filesystem::path longest = folder.path() / (repeated(u"ز", 125) + u"x.pdf");
  ASSERT_EQ(tooLong.filename().native().size(), 256u);
  ASSERT_EQ(longest.filename().native().size(), 255u);
  dialogs.answers = {tooLong, longest};
  EXPECT_EQ(choose(), longest);
  EXPECT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(shownTexts(),
            std::vector<std::u16string>{std::u16string(options::kRefusedNameMessage)});
}

TEST_F(ChoosePdfFileTest, TheScratchDocumentIsInUseWhenNoDocumentIsNamed) {
  place.useScratchDocument();
  std::ofstream(place.scratchDocument()) << "kept";
  dialogs.answers = {place.scratchDocument(), fresh};
  EXPECT_EQ(choose(), fresh);
  EXPECT_EQ(shownTexts(),
            std::vector<std::u16string>{std::u16string(options::kRefusedNameMessage)});
}

}  // namespace
}  // namespace kelvane::printing
