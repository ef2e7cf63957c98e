// Code page 437, the character set of the PC screen and of the printer.
#ifndef PLATFORM_CP437_H_
#define PLATFORM_CP437_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The glyph that byte b shows on the PC screen (0x01-0x1F and 0x7F are the
// screen's graphic characters, 0x00 shows as a blank, 0xFF as U+00A0).
char32_t Cp437ToUnicode(uint8_t b);

// The byte for a Unicode character: the glyphs of the table, and besides
// them the ASCII control characters U+0000-U+001F and U+007F as themselves.
std::optional<uint8_t> UnicodeToCp437(char32_t c);

// UTF-8 text to code page 437 bytes; a character outside the page gives '?'.
std::string Cp437FromUtf8(std::string_view utf8);

// Code page 437 bytes to UTF-8, each byte as its screen glyph.
std::string Cp437ToUtf8(std::string_view bytes);

// Appends the UTF-8 encoding of c.
void AppendUtf8(char32_t c, std::string* out);

// Decodes one character of UTF-8 from text at *pos and advances *pos;
// an invalid byte decodes as U+FFFD.
char32_t NextUtf8(std::string_view text, size_t* pos);

}  // namespace platform

#endif  // PLATFORM_CP437_H_
