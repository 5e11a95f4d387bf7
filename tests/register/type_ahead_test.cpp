/*
 * Tests type-ahead completion at two levels. The pure rules are completeText, keyStartsTypeAhead
 * and the name length limit in typeText. On the register window fixture, the tests check the
 * timer-driven completion of the name field from the register's teacher column and of the subject
 * field from the form's subject list. Timers run on the fixture's virtual clock, so advancing the
 * clock fires a pending completion without any real waiting.
 */
#include "register/type_ahead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/text_input.h"
#include "register_window_fixture.h"

namespace kelvane::reg {
namespace {

using namespace std::chrono_literals;

struct CompleteCase {
  const char* label;
  std::u16string typed;
  std::u16string expected;  // empty: no completion
};

TEST(CompleteTextTest, CompletesFromTheFirstMatchWithOrWithoutTheArticle) {
  // Two items begin with the same letters, so the first case also checks that the earlier one
  // wins.
  const std::vector<std::u16string> source = {u"كوردى", u"عهرهبى", u"عهرهبى 2", u"رياضيات"};
  const CompleteCase cases[] = {
      {"first item that begins with the text", u"عه", u"عهرهبى"},
      {"the article and more", u"الري", u"الرياضيات"},
      {"the article alone is two characters", u"ال", u""},
      {"no item fits", u"زم", u""},
      {"an empty field", u"", u""},
  };
  for (const CompleteCase& c : cases) {
    SCOPED_TRACE(c.label);
    TextFieldState field{c.typed, static_cast<int>(c.typed.size()), 0, 0};
    // On success the field holds the whole item with only the added tail selected: the selection
    // starts at the typed length and spans the rest of the item.
    const bool completed = completeText(field, source);
    EXPECT_EQ(completed, !c.expected.empty());
    if (!completed) continue;
    EXPECT_EQ(field.text, c.expected);
    EXPECT_EQ(field.selectionStart, static_cast<int>(c.typed.size()));
    EXPECT_EQ(field.selectionLength, static_cast<int>(c.expected.size() - c.typed.size()));
  }
}

TEST(KeyStartsTypeAheadTest, PunctuationStartsNothingInTheNameField) {
  EXPECT_FALSE(keyStartsTypeAhead(KeyField::TeacherName, u"!"));
  EXPECT_FALSE(keyStartsTypeAhead(KeyField::TeacherName, u"/"));
  EXPECT_TRUE(keyStartsTypeAhead(KeyField::Subject, u"!"));
  EXPECT_TRUE(keyStartsTypeAhead(KeyField::TeacherName, u"ا"));
  EXPECT_TRUE(keyStartsTypeAhead(KeyField::TeacherName, u"\r"));
  EXPECT_FALSE(keyStartsTypeAhead(KeyField::Subject, u"\b"));
}

TEST(NameLengthTest, TheTwentyFifthCharacterIsRefused) {
  // Twenty-four characters already fill the name, so the next one is refused and the text and
  // caret stay exactly as they were.
  TextFieldState field{std::u16string(24, u'ب'), 24, 0, 0};
  const TypingOutcome outcome = typeText(field, u"ب", KeyField::TeacherName, kNameMaxLength);
  EXPECT_EQ(outcome.result, TypingResult::TooLong);
  EXPECT_EQ(field.text, std::u16string(24, u'ب'));
  EXPECT_EQ(field.caret, 24);
}

class TypeAheadTest : public testing::RegisterWindowFixture {};

TEST_F(TypeAheadTest, NameFieldCompletesFromTheTeacherColumnOnItsTimer) {
  m_register.appendRow({u"Ali", u"Math", u"4", u"", u""});
  m_register.appendRow({u"Alan", u"Art", u"4", u"", u""});
  entry().setName({u"Al", 2, 0, 0});
  m_model->typeAhead().keyTyped(KeyField::TeacherName, u"l");
  // The key only arms Form2Timer8 with the name interval; completion waits until that timer fires.
  EXPECT_EQ(m_scheduler.interval(TimerId::Form2Timer8), TypeAhead::kNameInterval);
  m_clock.advance(2ms);
  // "Ali" is the first teacher that begins with "Al", so the field becomes "Ali" with the caret at
  // 2 and the added "i" selected (start 2, length 1), and the timer is stopped after it fires.
  EXPECT_EQ(entry().name(), (TextFieldState{u"Ali", 2, 2, 1}));
  EXPECT_FALSE(m_scheduler.isRunning(TimerId::Form2Timer8));
}

TEST_F(TypeAheadTest, SubjectFieldCompletesFromItsListWithTheArticle) {
  m_form.setSubjectList({u"رياضيات"});
  entry().setSubject({u"الر", 3, 0, 0});
  m_model->typeAhead().keyTyped(KeyField::Subject, u"ر");
  EXPECT_EQ(m_scheduler.interval(TimerId::Form2Timer8), TypeAhead::kSubjectInterval);
  m_clock.advance(10ms);
  EXPECT_EQ(entry().subject().text, u"الرياضيات");
  // The completed subject, with the article kept in front, reaches the form's subject text as well
  // as the entry.
  EXPECT_EQ(m_form.subjectText(), u"الرياضيات");
}

TEST_F(TypeAheadTest, ACompletionPastTheLimitIsNotApplied) {
  // A 26-character teacher would complete the name past its length limit, so the field keeps only
  // what was typed.
  m_register.appendRow({std::u16string(26, u'ب'), u"Math", u"4", u"", u""});
  entry().setName({u"ب", 1, 0, 0});
  m_model->typeAhead().keyTyped(KeyField::TeacherName, u"ب");
  m_clock.advance(2ms);
  EXPECT_EQ(entry().name().text, u"ب");
}

}  // namespace
}  // namespace kelvane::reg
