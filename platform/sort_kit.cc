#include "platform/sort_kit.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <new>

#include "platform/coding.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

constexpr int kMaxRecordLength = 8192;
constexpr int kMaxKeys = 15;
constexpr int kMaxKeyLength = 255;
constexpr long kMinMemoryLimit = 10240;

// How a key or a clause reads its bytes.
enum class FieldType { kText, kBytes, kInteger, kSingle, kDouble, kLong };

struct SortKey {
  int position = 0;  // from 1
  int length = 0;
  bool descending = false;
  FieldType type = FieldType::kBytes;
};

enum class Comparison { kEqual, kLess, kGreater };

// A drop clause: the record goes when its field compares with the constant.
struct DropClause {
  int position = 0;
  int length = 0;
  FieldType type = FieldType::kBytes;
  Comparison comparison = Comparison::kEqual;
  std::string text;     // the constant of a text or byte field, blank padded
  int64_t integer = 0;  // of an integer field
  double real = 0;      // of a real field
};

struct Specification {
  std::string input;
  std::string output;
  int record_length = 0;
  std::vector<SortKey> keys;
  std::vector<DropClause> clauses;
};

// A parse failure carries the kit's status.
struct BadSpecification {
  int status;
};

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Hands out the backslash-separated fields in order; running out of them is
// a missing separator.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) {
    size_t start = 0;
    for (;;) {
      size_t slash = text.find('\\', start);
      if (slash == std::string_view::npos) {
        fields_.push_back(text.substr(start));
        break;
      }
      fields_.push_back(text.substr(start, slash - start));
      start = slash + 1;
    }
    // A final backslash (or an empty text) leaves nothing after it.
    if (fields_.back().empty()) fields_.pop_back();
  }

  std::string_view Next() {
    if (next_ >= fields_.size()) throw BadSpecification{kSortSeparatorMissing};
    return fields_[next_++];
  }

  int64_t Number() {
    std::string_view field = Trim(Next());
    int64_t value = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
      throw BadSpecification{kSortBadValue};
    }
    return value;
  }

  // One letter, in either case, returned in upper case.
  char Letter() {
    std::string_view field = Trim(Next());
    if (field.size() != 1) throw BadSpecification{kSortBadValue};
    char c = field[0];
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }

 private:
  std::vector<std::string_view> fields_;
  size_t next_ = 0;
};

void Require(bool condition) {
  if (!condition) throw BadSpecification{kSortBadValue};
}

// A drive field: 0 for the current drive or a drive letter (with or
// without its colon). The kit keeps its work in memory, so the drive only
// has to be well formed.
void CheckDrive(std::string_view field) {
  field = Trim(field);
  if (field == "0") return;
  if (field.size() == 2 && field[1] == ':') field.remove_suffix(1);
  Require(field.size() == 1 && std::isalpha(static_cast<unsigned char>(field[0])));
}

void CheckYesNo(char c) { Require(c == 'Y' || c == 'N'); }

FieldType TypeOf(char c) {
  switch (c) {
    case 'A':
      return FieldType::kText;
    case 'H':
      return FieldType::kBytes;
    case 'I':
      return FieldType::kInteger;
    case 'S':
      return FieldType::kSingle;
    case 'D':
      return FieldType::kDouble;
    case 'C':
      return FieldType::kLong;
  }
  throw BadSpecification{kSortBadValue};
}

bool LengthFits(FieldType type, int64_t length) {
  switch (type) {
    case FieldType::kInteger:
      return length == 2 || length == 4;
    case FieldType::kSingle:
      return length == 4;
    case FieldType::kDouble:
      return length == 8;
    case FieldType::kLong:
      return length == 8;
    default:
      return length >= 1 && length <= kMaxKeyLength;
  }
}

// A field from position for length bytes must lie inside the record.
void CheckPlace(int64_t position, int64_t length, int record_length) {
  Require(position >= 1 && position <= kMaxRecordLength && length >= 1 &&
          position - 1 + length <= record_length);
}

SortKey ParseKey(FieldReader& fields, int64_t position, int record_length) {
  SortKey key;
  int64_t length = fields.Number();
  char order = fields.Letter();
  char type = fields.Letter();
  Require(order == 'A' || order == 'D');
  key.type = TypeOf(type);
  Require(LengthFits(key.type, length));
  CheckPlace(position, length, record_length);
  key.position = static_cast<int>(position);
  key.length = static_cast<int>(length);
  key.descending = order == 'D';
  return key;
}

DropClause ParseClause(FieldReader& fields, int record_length) {
  DropClause clause;
  int64_t position = fields.Number();
  int64_t length = fields.Number();
  char type = fields.Letter();
  char comparison = fields.Letter();
  std::string_view constant = fields.Next();
  if (length == 0) throw BadSpecification{kSortZeroLengthClause};
  clause.type = TypeOf(type);
  Require(LengthFits(clause.type, length));
  CheckPlace(position, length, record_length);
  clause.position = static_cast<int>(position);
  clause.length = static_cast<int>(length);
  switch (comparison) {
    case 'E':
      clause.comparison = Comparison::kEqual;
      break;
    case 'L':
      clause.comparison = Comparison::kLess;
      break;
    case 'G':
      clause.comparison = Comparison::kGreater;
      break;
    default:
      throw BadSpecification{kSortBadValue};
  }
  switch (clause.type) {
    case FieldType::kText:
    case FieldType::kBytes:
      clause.text = std::string(constant.substr(0, clause.length));
      clause.text.resize(clause.length, ' ');
      break;
    case FieldType::kInteger:
    case FieldType::kLong: {
      std::string_view digits = Trim(constant);
      if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
      auto [end, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), clause.integer);
      Require(!digits.empty() && error == std::errc() && end == digits.data() + digits.size());
      break;
    }
    case FieldType::kSingle:
    case FieldType::kDouble: {
      std::string number(Trim(constant));
      char* end = nullptr;
      clause.real = std::strtod(number.c_str(), &end);
      Require(!number.empty() && end == number.c_str() + number.size());
      break;
    }
  }
  return clause;
}

Specification Parse(std::string_view text) {
  FieldReader fields(text);
  Specification spec;
  Require(fields.Number() == 2);  // the only function: sort a file
  fields.Number();                // job number: names work files, none here
  CheckDrive(fields.Next());
  int64_t memory_limit = fields.Number();
  Require(memory_limit == 0 || memory_limit >= kMinMemoryLimit);
  spec.input = std::string(fields.Next());
  spec.output = std::string(fields.Next());
  Require(fields.Number() == 0);  // merge indicator
  int64_t record_length = fields.Number();
  Require(record_length >= 1 && record_length <= kMaxRecordLength);
  spec.record_length = static_cast<int>(record_length);
  // Disk-change prompts: there are no removable work disks here.
  CheckYesNo(fields.Letter());
  CheckYesNo(fields.Letter());
  CheckDrive(fields.Next());
  for (;;) {
    int64_t position = fields.Number();
    if (position == 0) break;
    Require(spec.keys.size() < kMaxKeys);
    spec.keys.push_back(ParseKey(fields, position, spec.record_length));
  }
  Require(!spec.keys.empty());
  char clauses = fields.Letter();
  CheckYesNo(clauses);
  if (clauses == 'Y') {
    for (;;) {
      std::string_view action = Trim(fields.Next());
      if (action == "0") break;
      Require(action == "D" || action == "d");
      spec.clauses.push_back(ParseClause(fields, spec.record_length));
    }
  }
  return spec;
}

// Little-endian signed integers of 2, 4 or 8 bytes.
int64_t LoadInteger(const char* bytes, int length) {
  if (length == 2) return GetInt16(std::string_view(bytes, 2), 1);
  uint64_t value = 0;
  for (int i = length - 1; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[i]);
  if (length == 4) return static_cast<int32_t>(static_cast<uint32_t>(value));
  return static_cast<int64_t>(value);
}

double LoadReal(const char* bytes, FieldType type) {
  if (type == FieldType::kSingle) return GetFloat(std::string_view(bytes, 4), 1);
  return GetDouble(std::string_view(bytes, 8), 1);
}

uint8_t Upper(uint8_t c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

template <class T>
int Compare(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Reals in a total order, so that the sort stays well defined: a NaN sorts
// above every number and equal to another NaN.
int CompareReals(double a, double b) {
  bool a_nan = std::isnan(a), b_nan = std::isnan(b);
  if (a_nan || b_nan) return Compare(a_nan, b_nan);
  return Compare(a, b);
}

// a and b are the field's bytes of two records (or a record and a constant).
int CompareField(FieldType type, const char* a, const char* b, int length) {
  switch (type) {
    case FieldType::kText:
      for (int i = 0; i < length; ++i) {
        int c = Compare(Upper(static_cast<uint8_t>(a[i])), Upper(static_cast<uint8_t>(b[i])));
        if (c != 0) return c;
      }
      return 0;
    case FieldType::kBytes: {
      int c = std::memcmp(a, b, length);
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    case FieldType::kInteger:
    case FieldType::kLong:
      return Compare(LoadInteger(a, length), LoadInteger(b, length));
    case FieldType::kSingle:
    case FieldType::kDouble:
      return CompareReals(LoadReal(a, type), LoadReal(b, type));
  }
  return 0;
}

bool Drops(const DropClause& clause, const char* record) {
  const char* field = record + clause.position - 1;
  int c = 0;
  switch (clause.type) {
    case FieldType::kText:
    case FieldType::kBytes:
      c = CompareField(clause.type, field, clause.text.data(), clause.length);
      break;
    case FieldType::kInteger:
    case FieldType::kLong:
      c = Compare(LoadInteger(field, clause.length), clause.integer);
      break;
    case FieldType::kSingle:
    case FieldType::kDouble:
      c = CompareReals(LoadReal(field, clause.type), clause.real);
      break;
  }
  switch (clause.comparison) {
    case Comparison::kEqual:
      return c == 0;
    case Comparison::kLess:
      return c < 0;
    case Comparison::kGreater:
      return c > 0;
  }
  return false;
}

// The system's error code for a failure that the file system reported by
// its DOS number.
int SystemCode(int dos_code) {
  switch (dos_code) {
    case kFileNotFound:
    case kPathNotFound:
      return ENOENT;
    case kBadFileName:
    case kBadRecordNumber:
      return EINVAL;
    case kDeviceUnavailable:
      return ENODEV;
    case kPermissionDenied:
      return EACCES;
    case kBadFileNumber:
      return EBADF;
    case kDiskFull:
      return ENOSPC;
    case kPathFileAccess:
      return EACCES;
    case 67:
      return EMFILE;  // too many files
  }
  return EIO;
}

// A failed step of the run: the status, and for the statuses that carry it
// the system's error code in place of the count.
struct Failure {
  int status;
  int code;
};

// Runs a file system step; its run-time error becomes the kit's status.
template <class Step>
auto Try(int status, Step&& step) -> decltype(step()) {
  try {
    return step();
  } catch (const RunTimeError& error) {
    throw Failure{status, SystemCode(error.code())};
  }
}

// The kit never goes through the program's error handler: while it runs
// none is in force, so a failure reaches the kit at once.
class NoErrorHandler {
 public:
  NoErrorHandler() : saved_(CurrentErrorHandler()) { SetErrorHandler(nullptr); }
  ~NoErrorHandler() { SetErrorHandler(saved_); }
  NoErrorHandler(const NoErrorHandler&) = delete;
  NoErrorHandler& operator=(const NoErrorHandler&) = delete;

 private:
  ErrorHandler* saved_;
};

// The DOS name with its last component spelt as the host file was, so that
// a file deleted and written anew keeps its host name (the names match
// host files without case, but a new file takes the name as written).
std::string SameSpelling(std::string_view dos_name, const std::string& host_path) {
  std::string name(TrimRight(dos_name));
  size_t cut = name.find_last_of("\\/:");
  size_t slash = host_path.find_last_of('/');
  std::string base = slash == std::string::npos ? host_path : host_path.substr(slash + 1);
  return name.substr(0, cut == std::string::npos ? 0 : cut + 1) + base;
}

int16_t Count16(int64_t n) { return static_cast<int16_t>(static_cast<uint16_t>(n & 0xFFFF)); }

int64_t Run(FileSystem& files, const Specification& spec) {
  const int length = spec.record_length;
  std::string host_input = Try(kSortInputNotOpened, [&] { return files.HostPath(spec.input); });
  if (!files.Exists(spec.input)) throw Failure{kSortInputNotOpened, ENOENT};

  // Read every whole record; a partial last record is left out.
  std::string records;
  int64_t count = 0;
  int64_t input_bytes = 0;
  {
    std::unique_ptr<RandomFile> input =
        Try(kSortInputNotOpened, [&] { return files.OpenRandom(spec.input, length); });
    Try(kSortReadError, [&] {
      count = input->RecordCount();
      records.reserve(static_cast<size_t>(count) * length);
      for (int64_t n = 1; n <= count; ++n) records += input->Get(n);
    });
    input_bytes = count * length;
    Try(kSortCloseFailed, [&] { input->Close(); });
  }

  std::vector<const char*> order;
  order.reserve(count);
  for (int64_t n = 0; n < count; ++n) {
    const char* record = records.data() + n * length;
    bool dropped = std::any_of(spec.clauses.begin(), spec.clauses.end(),
                               [&](const DropClause& clause) { return Drops(clause, record); });
    if (!dropped) order.push_back(record);
  }
  std::stable_sort(order.begin(), order.end(), [&](const char* a, const char* b) {
    for (const SortKey& key : spec.keys) {
      int c = CompareField(key.type, a + key.position - 1, b + key.position - 1, key.length);
      if (c != 0) return key.descending ? c > 0 : c < 0;
    }
    return false;
  });

  // A new output file is written from nothing. Sorting in place overwrites
  // the records, unless the file shrinks (dropped records, a partial last
  // record): then it is written anew, so that no stale record stays behind.
  std::string host_output = Try(kSortOutputNotCreated, [&] { return files.HostPath(spec.output); });
  bool in_place = host_output == host_input;
  std::string output_name = spec.output;
  bool shrinks = static_cast<int64_t>(order.size()) < count;
  Try(kSortOutputNotCreated, [&] {
    if (in_place) {
      auto file = files.OpenRandom(spec.output, 1);
      int64_t size = file->RecordCount();
      file->Close();
      if (size != input_bytes) shrinks = true;
    }
    if ((!in_place || shrinks) && files.Exists(spec.output)) {
      files.Delete(spec.output);
      output_name = SameSpelling(spec.output, host_output);
    }
  });
  std::unique_ptr<RandomFile> output =
      Try(kSortOutputNotCreated, [&] { return files.OpenRandom(output_name, length); });
  Try(kSortWriteFailed, [&] {
    int64_t n = 0;
    for (const char* record : order) output->Put(++n, std::string_view(record, length));
  });
  Try(kSortCloseFailed, [&] { output->Close(); });
  return static_cast<int64_t>(order.size());
}

}  // namespace

SortResult FileSortKit::Sort(std::string_view specification, std::source_location where) {
  Attempt(where, [&] { files_.Flush(where); });
  NoErrorHandler no_handler;
  try {
    Specification spec = Parse(specification);
    return {kSortDone, Count16(Run(files_, spec))};
  } catch (const BadSpecification& bad) {
    return {bad.status, 0};
  } catch (const Failure& failure) {
    bool carries_code = failure.status == kSortInputNotOpened ||
                        failure.status == kSortOutputNotCreated ||
                        failure.status == kSortCloseFailed || failure.status == kSortWriteFailed ||
                        failure.status == kSortSystemError;
    return {failure.status, carries_code ? Count16(failure.code) : int16_t{0}};
  } catch (const std::bad_alloc&) {
    return {kSortSystemError, Count16(ENOMEM)};
  } catch (const std::exception&) {
    return {kSortSystemError, Count16(EIO)};
  }
}

}  // namespace platform
