/*
 * Times cp1256 encoding and decoding and FontTextToUnicode over one Kurdish text about a
 * document's size. Bytes processed count UTF-16 units for encoding, encoded bytes for decoding,
 * and two bytes per unit for the font conversion.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "common/cp1256.h"
#include "common/font_text.h"

namespace {

// About the size of a full timetable document: 2268 short lesson texts and a
// register of 600 rows, in Kurdish.
std::u16string documentSizedText() {
  const std::u16string lesson = u"بيركارى\u200d\u200d";
  const std::u16string row = u"ماموَستا ئازاد\u200d\u200dكوردى\u200d\u200d4\u200d\u200d  [5]ھ";
  std::u16string text;
  for (int i = 0; i < 2268; ++i) text += lesson;
  for (int i = 0; i < 600; ++i) text += row;
  return text;
}

void BM_EncodeDocumentText(benchmark::State& state) {
  const std::u16string text = documentSizedText();
  for (auto _ : state) benchmark::DoNotOptimize(kelvane::cp1256::encode(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EncodeDocumentText);

void BM_DecodeDocumentText(benchmark::State& state) {
  // Encoded once, outside the loop; value() takes the encode to succeed.
  const std::string bytes = kelvane::cp1256::encode(documentSizedText()).value();
  for (auto _ : state) benchmark::DoNotOptimize(kelvane::cp1256::decode(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeDocumentText);

void BM_FontTextToUnicode(benchmark::State& state) {
  const std::u16string text = documentSizedText();
  for (auto _ : state) benchmark::DoNotOptimize(kelvane::FontTextToUnicode(text));
  // Two bytes for each UTF-16 unit of the input.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size() * 2));
}
BENCHMARK(BM_FontTextToUnicode);

}  // namespace
