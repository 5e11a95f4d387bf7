/*
 * GoogleTest suite for entering teacher assignments into the register. It covers the order of
 * AddAssignment's checks and their messages, the caption blink, entry trimming, ClassText and
 * streamTag formatting, duplicate refusal, adding and editing rows, and the key filters of the
 * fields. Each test works on the fixture's register, form, message port, scheduler and clock.
 * Messages land in m_port.shown, and yes/no questions take their answers from m_port.answers,
 * queued before the call that asks. The blink runs on the fixture's clock and scheduler, so it is
 * advanced by hand.
 */
#include "register/assignment_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "common/message_port.h"
#include "common/text_files.h"
#include "register/register_files.h"
#include "register_window_fixture.h"
#include "sample_register.h"

namespace kelvane::reg {
namespace {

using testing::maskWithSlot;

class AssignmentEntryTest : public testing::RegisterWindowFixture {
 protected:
  // Reads register file 1 from the fixture's paths; "<missing>" keeps a failed read comparable
  // instead of failing the call.
  std::string registerFileBytes() {
    Result<std::string> bytes = readFileBytes(registerFilePath(m_paths, 1));
    return bytes ? bytes.value() : std::string("<missing>");
  }
};

struct CheckCase {
  const char* label;
  std::u16string name, subject, share, total;
  int slot;
  // When the message is empty, the case expects the add to be accepted, with no message and one
  // row.
  std::u16string_view message;  // empty: accepted
  std::u16string_view title;
  EntryField focus;
  BlinkTarget blink;
};

TEST_F(AssignmentEntryTest, ChecksRunInOrderAndTheFirstFailureEndsTheAdd) {
  const std::u16string_view title = u" ..ههلَه..";
  // The order of the cases pins the order of the checks. A share of 13 is refused before the empty
  // name is noticed, while a share of 0 is refused only after name and subject pass. A declared
  // total of 35 is refused and 36 is accepted for the same share.
  const CheckCase cases[] = {
      {"share 13 before the empty name", u"", u"Math", u"13", u"40", 1,
       u" ..... ئهو ژمارهيه ههلَهيه نابيَ له [ 12 ] زياتر بيَ ", title, EntryField::Share,
       BlinkTarget::Share},
      {"four blanks trim to an empty name", u"    ", u"Math", u"3", u"40", 1,
       u"شويَى [ ناو ] بهتاله , ناويَك بنوسه ....", title, EntryField::Name, BlinkTarget::Name},
      {"empty subject", u"Ali", u"", u"3", u"40", 1,
       u"شويَنى [ وانه ] بهتالَه , ناوى وانه بنوسه ....", title, EntryField::Subject,
       BlinkTarget::Subject},
      {"share 0 after name and subject", u"Ali", u"Math", u"0", u"40", 1,
       u".... ژمارهى [پشك]ى ماموستات نهنووسيوه , ژمارهكهى بنووسه", title, EntryField::Share,
       BlinkTarget::Share},
      {"declared total 000", u"Ali", u"Math", u"3", u"000", 1,
       u"تكايه [ ژمارهى گشتى وانهكان ]ى ههموو ماموستاكان بنووسه ....", u" ..ههلَه...",
       EntryField::DeclaredTotal, BlinkTarget::DeclaredTotal},
      {"declared total 35", u"Ali", u"Math", u"3", u"35", 1,
       u" .....  ژمارهى [پشك]ى ههموو ماموستاكان ههلَهيه نابيَ له [ 36 ] كهمتر بيَ ", title,
       EntryField::DeclaredTotal, BlinkTarget::DeclaredTotal},
      {"no class box", u"Ali", u"Math", u"3", u"36", 0,
       u"ههلَبژاردنى پوَلهكان ديارى نهكراوه     ,    تكايه پوَليَك له پوَلهكانى ماموستاكه ديارى "
       u"بكه",
       title, EntryField::None, BlinkTarget::ClassFrame},
      {"declared total 36 is accepted", u"Ali", u"Math", u"3", u"36", 1, u"", u"", EntryField::None,
       BlinkTarget::None},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Register, shown messages and class boxes are cleared, so each case starts with no rows and
    // no ticks.
    m_register.replaceRows({});
    m_port.shown.clear();
    m_form.ResetClassBoxes();
    m_register.setDeclaredTotalText(c.total);
    typeEntry(c.name, c.subject, c.share, c.slot);
    entry().AddAssignment();
    if (c.message.empty()) {
      EXPECT_TRUE(m_port.shown.empty());
      EXPECT_EQ(m_register.rowCount(), 1);
      continue;
    }
    ASSERT_EQ(m_port.shown.size(), 1u);
    EXPECT_EQ(m_port.shown[0].text, c.message);
    EXPECT_EQ(m_port.shown[0].title, c.title);
    EXPECT_EQ(m_port.shown[0].style, MessageStyleBase + message_style::kOk);
    EXPECT_EQ(entry().blinkTarget(), c.blink);
    if (c.focus != EntryField::None) {
      EXPECT_EQ(entry().focusRequest(), c.focus);
    }
    EXPECT_EQ(m_register.rowCount(), 0);
    // The frame lines show only when the class frame is the one blinking, that is, only for the
    // missing class box.
    EXPECT_EQ(entry().frameLinesVisible(), c.blink == BlinkTarget::ClassFrame);
    // Every refusal starts Form2Timer3, the timer behind the blink.
    EXPECT_TRUE(m_scheduler.isRunning(TimerId::Form2Timer3));
  }
}

TEST_F(AssignmentEntryTest, BlinkLastsTenTicksAndEndsIdle) {
  m_register.setDeclaredTotalText(u"40");
  typeEntry(u"", u"Math", u"3", 1);
  entry().AddAssignment();
  // One 250 ms tick turns the Name caption's background white.
  m_clock.advance(std::chrono::milliseconds(250));
  EXPECT_EQ(entry().captionLook(BlinkTarget::Name).back, WhiteColor);
  // Nine more ticks make ten in all; the timer has stopped and the caption is back to its default
  // look.
  m_clock.advance(std::chrono::milliseconds(250 * 9));
  EXPECT_FALSE(m_scheduler.isRunning(TimerId::Form2Timer3));
  EXPECT_EQ(entry().captionLook(BlinkTarget::Name), CaptionLook{});
}

TEST_F(AssignmentEntryTest, TrimmingTakesAtMostFourBlanksFromEachEnd) {
  // Five blanks at each end lose four apiece, leaving one blank on each side.
  EXPECT_EQ(trimEntryText(u"     Ali     "), u" Ali ");
  EXPECT_EQ(trimEntryText(u"  Ali"), u"Ali");
  EXPECT_EQ(trimEntryText(u"    "), u"");
}

struct ClassTextCase {
  int slot;
  std::u16string_view group;
  std::u16string_view expected;
};

TEST(ClassTextTest, GradePartAndLetterFollowTheClassGroup) {
  // The same slot reads as a different grade under each group: slot 37 gives [5] under "1=" and
  // [11] under "8=". Slot 50 under "8=" also takes a zero-width joiner after the first blank.
  const ClassTextCase cases[] = {
      {2, u"1=", u"  [1]ب"},      {37, u"1=", u"  [5]\u06BE"},  {50, u"1=", u"  [7]ب"},
      {2, u"8=", u"  [7]ب"},      {37, u"8=", u"  [11]\u06BE"}, {50, u"8=", u" \u200D[10]ب"},
      {50, u"", u" \u200D[10]ب"},  // an unreadable group counts as secondary
  };
  for (const ClassTextCase& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(ClassText(maskWithSlot(c.slot), grid::ClassGroup::fromText(c.group)), c.expected);
  }
}

TEST(ClassTextTest, SeveralBoxesJoinLettersPerRowInRowOrder) {
  std::u16string mask = maskWithSlot(1);
  // Mask index is slot minus one, so index 2 is slot 3 and index 9 is slot 10.
  mask[2] = u'1';  // slot 3: row 0, ج
  mask[9] = u'1';  // slot 10: row 1, ب
  // Letters of the same row are joined after a single row tag, and rows follow in row order.
  EXPECT_EQ(ClassText(mask, grid::ClassGroup::fromText(u"1=")), u"  [1]أج  [2]ب");
}

TEST(ClassTextTest, StreamTagReadsGradesTenToTwelve) {
  EXPECT_EQ(streamTag(u"  [11]أ"), u"ئهدهبى");
  EXPECT_EQ(streamTag(u" \u200D[10]ب"), u"علمى");
  // Grades below 10 give an empty tag.
  EXPECT_EQ(streamTag(u"  [7]ب"), u"");
}

TEST_F(AssignmentEntryTest, SameSubjectAndClassIsRefusedAcrossTeachers) {
  // A second teacher with the same subject on the same class box is refused, and the clash is
  // recorded with blank-padded fields.
  add(u"Ali", u"Math", u"4", 1);
  add(u"Sara", u"Math", u"5", 1);
  ASSERT_EQ(duplicates.size(), 1u);
  EXPECT_EQ(duplicates[0].teacher, u" Ali ");
  EXPECT_EQ(duplicates[0].grade, u"   [1] ");
  EXPECT_EQ(duplicates[0].section, u" أ ");
  EXPECT_EQ(duplicates[0].serial, u" 1 ");
  EXPECT_EQ(m_register.rowCount(), 1);

  // The same teacher and subject on another box is a different class, so it is added.
  add(u"Sara", u"Math", u"5", 2);  // another section
  EXPECT_EQ(m_register.rowCount(), 2);
  EXPECT_EQ(duplicates.size(), 1u);
}

TEST_F(AssignmentEntryTest, AddingAppendsWritesTheFileAndKeepsTheFields) {
  add(u"Ali", u"Math", u"4", 3);
  ASSERT_EQ(m_register.rowCount(), 1);
  // The appended row keeps the typed texts, with ClassText built from box 3 and the mask from slot
  // 3.
  EXPECT_EQ(m_register.row(0), (AssignmentRow{u"Ali", u"Math", u"4", u"  [1]ج", maskWithSlot(3)}));
  EXPECT_EQ(m_register.serial(0), 1);
  EXPECT_EQ(m_register.enteredTotalText(), u"4");
  EXPECT_EQ(entry().selectedRow(), 0);
  EXPECT_EQ(entry().name().text, u"Ali");
  EXPECT_EQ(entry().focusRequest(), EntryField::Name);
  // After adding, the name stays, focus returns to Name, the class box is unticked and the
  // register file on disk holds the new row.
  EXPECT_FALSE(m_form.classBox(grid::ClassSlot(3)).ticked);
  EXPECT_NE(registerFileBytes().find("Math"), std::string::npos);
}

TEST_F(AssignmentEntryTest, EditingOnlyTheShareMovesTheRowToItsSortedPlace) {
  add(u"Ali", u"Math", u"4", 1);
  add(u"Ali", u"Art", u"5", 2);
  add(u"Sara", u"Art", u"2", 3);
  const std::string fileBefore = registerFileBytes();

  entry().selectRow(1);  // Ali Art 5
  // The first EditAssignment loads the selected row: the edit row is set, the fields turn cyan and
  // its class box is ticked again.
  entry().EditAssignment();
  EXPECT_EQ(m_form.editRowIndex(), 1);
  EXPECT_TRUE(entry().fieldsCyan());
  EXPECT_TRUE(m_form.classBox(grid::ClassSlot(2)).ticked);

  entry().setShare(u"3");
  // The second EditAssignment asks for confirmation; the queued Yes lets it commit.
  m_port.answers.push_back(message_result::kYes);
  entry().EditAssignment();

  // By name the edit sorts on name, share, subject: "Ali3Art" < "Ali4Math".
  EXPECT_EQ(column(&AssignmentRow::subject),
            (std::vector<std::u16string>{u"Art", u"Math", u"Art"}));
  EXPECT_EQ(column(&AssignmentRow::shareText), (std::vector<std::u16string>{u"3", u"4", u"2"}));
  // A committed edit clears the edit row, selects row 0 and empties the share field.
  EXPECT_EQ(m_form.editRowIndex(), RegisterForm::kNoEditRow);
  EXPECT_EQ(entry().selectedRow(), 0);
  EXPECT_EQ(entry().share(), u"");
  EXPECT_EQ(registerFileBytes(), fileBefore);  // an edit writes no file
  EXPECT_EQ(m_port.shown.back().title, u"\u0695استكردنهوه");
}

TEST_F(AssignmentEntryTest, AnEditKeepsALoadedDocumentsSerials) {
  m_register.setDeclaredTotalText(u"100");
  // Rows loaded with serials 1, 3 and 4, which are not consecutive.
  m_register.replaceRows({{1, {u"Ali", u"Art", u"4", u"  [1]أ", maskWithSlot(1)}},
                          {3, {u"Dara", u"Math", u"5", u"  [1]ب", maskWithSlot(2)}},
                          {4, {u"Sara", u"Kurdish", u"6", u"  [1]ج", maskWithSlot(3)}}});
  entry().selectRow(1);
  entry().EditAssignment();
  entry().setShare(u"7");
  entry().classBoxClicked(2);
  m_port.answers.push_back(message_result::kYes);
  entry().EditAssignment();

  ASSERT_EQ(m_register.rowCount(), 3);
  EXPECT_EQ(m_register.row(1).shareText, u"7");
  // The last serial went and N + 1 came; the others stay where they stand.
  EXPECT_EQ(m_register.serial(0), 1);
  EXPECT_EQ(m_register.serial(1), 3);
  EXPECT_EQ(m_register.serial(2), 3);
  // After the edit the serials read 1, 3, 3, and the next serial is 3.
  EXPECT_EQ(m_form.nextSerial(), 3);
}

TEST_F(AssignmentEntryTest, EditAnsweredNoKeepsTheRegisterAndTheEdit) {
  add(u"Ali", u"Math", u"4", 1);
  entry().selectRow(0);
  entry().EditAssignment();
  entry().setShare(u"6");
  // Answering No leaves share 4 in place, and row 0 stays the row under edit.
  m_port.answers.push_back(message_result::kNo);
  entry().EditAssignment();
  EXPECT_EQ(m_register.row(0).shareText, u"4");
  EXPECT_EQ(m_form.editRowIndex(), 0);
}

TEST_F(AssignmentEntryTest, EditDuplicateTestSkipsTheEditedRowOnly) {
  add(u"Ali", u"Math", u"4", 1);
  add(u"Sara", u"Art", u"4", 2);
  entry().selectRow(1);
  entry().EditAssignment();
  // Row 1 is changed to Math on box 1, which clashes with row 0; only row 1 itself is left out of
  // the clash check, so the edit is refused and row 1 keeps Art.
  entry().setSubject({u"Math", 4, 0, 0});
  entry().classBoxClicked(1);
  m_port.answers.push_back(message_result::kYes);
  entry().EditAssignment();
  ASSERT_EQ(duplicates.size(), 1u);
  EXPECT_EQ(m_register.row(1).subject, u"Art");
}

TEST_F(AssignmentEntryTest, ShareKeysUntickTheBoxesSoEnterFindsNoClass) {
  m_register.setDeclaredTotalText(u"40");
  typeEntry(u"Ali", u"Math", u"", 4);
  EXPECT_TRUE(entry().shareKeyAllowed(u'3'));
  entry().setShare(u"3");
  // Typing the share unticks the ticked box 4, so the Enter that follows finds no class and makes
  // the class frame blink.
  EXPECT_FALSE(m_form.classBox(grid::ClassSlot(4)).ticked);
  EXPECT_FALSE(entry().shareKeyAllowed(u'x'));
  // Enter is taken from the share field: the key is refused, the add runs, and it fails for want
  // of a class.
  EXPECT_FALSE(entry().shareKeyAllowed(u'\r'));
  EXPECT_EQ(entry().blinkTarget(), BlinkTarget::ClassFrame);
  EXPECT_EQ(m_register.rowCount(), 0);
}

TEST_F(AssignmentEntryTest, TheDeclaredTotalTakesDigitsAndBackspaceOnly) {
  for (char16_t key = u'0'; key <= u'9'; ++key) {
    EXPECT_TRUE(entry().digitKeyAllowed(key)) << static_cast<char>(key);
  }
  EXPECT_TRUE(entry().digitKeyAllowed(u'\b'));
  // Only ASCII digits pass; Arabic-Indic and extended Arabic-Indic digits, a letter, blanks and
  // punctuation are refused.
  for (const char16_t key : {u'x', u'-', u' ', u'.', u'\t', u'\u0663', u'\u06F5', u'\u0628'}) {
    EXPECT_FALSE(entry().digitKeyAllowed(key)) << static_cast<int>(key);
  }
  EXPECT_EQ(m_register.rowCount(), 0);
}

TEST_F(AssignmentEntryTest, EnterInTheDeclaredTotalAddsTheRowAndIsDropped) {
  m_register.setDeclaredTotalText(u"40");
  typeEntry(u"Ali", u"Math", u"3", 4);
  // Enter is refused as a key but runs the add, so one row appears.
  EXPECT_FALSE(entry().digitKeyAllowed(u'\r'));
  ASSERT_EQ(m_register.rowCount(), 1);
  EXPECT_EQ(m_register.row(0).teacher, u"Ali");
}

TEST_F(AssignmentEntryTest, TheQualityListAndTheSwitchesTakeEnterAndDigitsOnly) {
  m_register.setDeclaredTotalText(u"40");
  typeEntry(u"Ali", u"Math", u"3", 4);
  for (const char16_t key : {u'x', u' ', u'\u0628'}) EXPECT_FALSE(entry().digitKeyAllowed(key));
  EXPECT_TRUE(entry().digitKeyAllowed(u'5'));
  EXPECT_EQ(m_register.rowCount(), 0);
  // Enter is the only key here that adds: digits pass with no row added, and the row appears only
  // after the Enter.
  EXPECT_FALSE(entry().digitKeyAllowed(u'\r'));
  EXPECT_EQ(m_register.rowCount(), 1);
}

TEST_F(AssignmentEntryTest, TheFirstClickIntoAFieldSelectsItsTextTheNextPlacesTheCaret) {
  std::vector<std::pair<EntryField, bool>> requests;
  // Records each focus request together with whether it selects the whole text.
  const ScopedConnection listening = entry().changed().connect([&](EntryChange change) {
    if (change == EntryChange::Focus)
      requests.emplace_back(entry().focusRequest(), entry().focusSelectAll());
  });
  m_model->summary().setSwitch(true);
  // Pressing into a field clears the summary switch.
  entry().fieldPressed(EntryField::Name);
  EXPECT_FALSE(m_model->summary().switchTicked());

  entry().fieldReleased(EntryField::Name);
  // The first release into a field selects all and a repeated release in the same field only
  // places the caret; moving to another field selects again.
  entry().fieldReleased(EntryField::Name);
  entry().fieldReleased(EntryField::Share);
  entry().fieldReleased(EntryField::DeclaredTotal);
  entry().fieldReleased(EntryField::DeclaredTotal);
  // A row loaded from the register: the next click selects again.
  add(u"Ali", u"Math", u"4", 1);
  // Adding and loading a row issue the Subject and Name requests in between, and after loading,
  // the next DeclaredTotal click selects again.
  entry().loadRowForEditing(0);
  entry().fieldReleased(EntryField::DeclaredTotal);

  const std::vector<std::pair<EntryField, bool>> expected = {
      {EntryField::Name, true},           {EntryField::Name, false},
      {EntryField::Share, true},          {EntryField::DeclaredTotal, true},
      {EntryField::DeclaredTotal, false}, {EntryField::Subject, true},
      {EntryField::Name, true},           {EntryField::DeclaredTotal, true}};
  EXPECT_EQ(requests, expected);
}

TEST_F(AssignmentEntryTest, ClickingABoxAsksForTheNumbersToBeSelected) {
  int numbers = 0;
  const ScopedConnection listening = entry().changed().connect([&](EntryChange change) {
    if (change == EntryChange::Numbers) ++numbers;
  });
  entry().classBoxClicked(3);
  EXPECT_EQ(numbers, 1);
  // Only a click asks for the numbers; a toggle sends no Numbers change.
  entry().classBoxToggled(4);
  EXPECT_EQ(numbers, 1);
}

TEST_F(AssignmentEntryTest, MouseLeavesOneBoxTickedAndSpaceTogglesAlone) {
  entry().classBoxClicked(5);
  entry().classBoxToggled(7);
  entry().classBoxClicked(9);
  // A mouse click clears the other boxes, including one ticked by a toggle, so only slot 9 stays
  // ticked.
  EXPECT_EQ(ClassMask(m_form), maskWithSlot(9));
  entry().classBoxToggled(10);
  // A toggle adds its box and leaves the others as they were.
  EXPECT_TRUE(m_form.classBox(grid::ClassSlot(9)).ticked);
  EXPECT_TRUE(m_form.classBox(grid::ClassSlot(10)).ticked);
}

}  // namespace
}  // namespace kelvane::reg
