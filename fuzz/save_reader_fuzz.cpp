/*
 * Runs each fuzzer input through two save-file properties and aborts when one fails, which marks
 * the input as a finding.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/boot_keeps_the_file.h"
#include "fuzz/save_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The explicit length keeps zero bytes inside the text.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!wq::fuzz::save_round_trips(text)) std::abort();
  if (!wq::fuzz::boot_keeps_the_file(text)) std::abort();
  return 0;
}
