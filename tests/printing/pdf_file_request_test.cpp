#include "printing/pdf_file_request.h"

#include <gtest/gtest.h>

#include <string>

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

INSTANTIATE_TEST_SUITE_P(JobNames, PdfFileRequestTest,
                         ::testing::Values(PdfNameCase{u"ئازادى.PDF", u"ئازادى.pdf"},
                                           PdfNameCase{u"ئازادى", u"ئازادى.pdf"},
                                           PdfNameCase{u".PDF", u"Kelvane.pdf"},
                                           PdfNameCase{u"", u"Kelvane.pdf"}));

}  // namespace
}  // namespace kelvane::printing
