// Small helpers that the record codecs share.
#ifndef COSTING_RECORD_BYTES_H_
#define COSTING_RECORD_BYTES_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace costing {

// The bytes of a record cut or padded with zero bytes to length, as the
// file layer pads a short last record.
inline std::string SizedRecord(std::string_view bytes, int length) {
  std::string raw(bytes.substr(0, static_cast<size_t>(length)));
  raw.resize(static_cast<size_t>(length), '\0');
  return raw;
}

// The byte at a 1-based position as an unsigned value.
inline uint8_t ByteAt(std::string_view bytes, int position) {
  return static_cast<uint8_t>(bytes[static_cast<size_t>(position - 1)]);
}

// The status byte of a master record that marks it empty or deleted.
inline constexpr uint8_t kDeletedStatus = 255;

}  // namespace costing

#endif  // COSTING_RECORD_BYTES_H_
