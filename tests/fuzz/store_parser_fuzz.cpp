// libFuzzer target for the progress store's file format. Two ways in:
//  - the bytes as a store file: parse must never crash, and whatever it accepts must write
//    back (serialize) to text that parses to the same values;
//  - the bytes as values (keys and ints or floats): every value the store takes must survive
//    serialize then parse exactly, bit for bit.
// Run: tests/fuzz/run.sh store_parser_fuzz SECONDS
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/store/store.h"
#include "engine/store/store_text.h"

namespace {

using Values = std::map<std::string, eng::Store::Value>;

bool sameBits(const Values& a, const Values& b) {
  if (a.size() != b.size()) return false;
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
    if (ia->first != ib->first || ia->second.index() != ib->second.index()) return false;
    if (const float* f = std::get_if<float>(&ia->second)) {
      if (std::bit_cast<std::uint32_t>(*f) != std::bit_cast<std::uint32_t>(std::get<float>(ib->second))) return false;
    } else if (std::get<int>(ia->second) != std::get<int>(ib->second)) {
      return false;
    }
  }
  return true;
}

void roundTrip(const Values& values) {
  const std::string text = eng::Store::serialize(values);
  Values back;
  std::string error;
  if (!eng::Store::parse(text, back, error) || !sameBits(values, back)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Values parsed;
  std::string error;
  if (eng::Store::parse(text, parsed, error)) roundTrip(parsed);

  FuzzedDataProvider in(data, size);
  Values made;
  while (in.remaining_bytes() > 0 && made.size() < 64) {
    const std::string key = in.ConsumeRandomLengthString(300);
    if (!eng::storetext::keyProblem(key).empty()) continue;
    if (in.ConsumeBool()) {
      made[key] = in.ConsumeIntegral<int>();
    } else {
      const float f = std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>());
      if (std::isfinite(f)) made[key] = f;
    }
  }
  roundTrip(made);
  return 0;
}
