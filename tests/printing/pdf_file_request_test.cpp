#include "printing/pdf_file_request.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/message_boxes.h"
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
