// Byte order of every record file: 2-byte signed little-endian integers,
// IEEE 754 4- and 8-byte reals (little-endian) and blank-padded text, all
// addressed by the 1-based byte positions of the layout tables.
#ifndef PLATFORM_CODING_H_
#define PLATFORM_CODING_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

int16_t GetInt16(std::string_view record, int position);
void PutInt16(std::string* record, int position, int16_t value);

float GetFloat(std::string_view record, int position);
void PutFloat(std::string* record, int position, float value);

double GetDouble(std::string_view record, int position);
void PutDouble(std::string* record, int position, double value);

// The width bytes from position, as stored.
std::string GetText(std::string_view record, int position, int width);
// text left-justified in width bytes, padded with blanks or cut.
void PutText(std::string* record, int position, int width, std::string_view text);

// The bytes of a record cut or padded with zero bytes to length, as the
// file layer pads a short last record, so that a short buffer decodes like
// a record past the end of the file.
std::string SizedRecord(std::string_view bytes, int length);

// The byte at a position, as an unsigned value.
uint8_t GetByte(std::string_view record, int position);
void PutByte(std::string* record, int position, uint8_t value);

// bytes as they are in width bytes, cut or padded with zero bytes: a text
// field that keeps its exact bytes (a never-written field is zeros).
void PutRawText(std::string* record, int position, int width, std::string_view bytes);

// The value of a digit byte; any other byte is 0.
int DigitValue(char c);
// The digit byte of the last decimal digit of a number from 0 up.
char DigitByte(int n);

// The numeric value of a text: leading blanks, an optional sign, digits and
// one point; a text that does not start as a number is 0.
double Val(std::string_view text);

// Text without its trailing blanks.
std::string_view TrimRight(std::string_view text);

}  // namespace platform

#endif  // PLATFORM_CODING_H_
