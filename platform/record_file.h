// A random file of one record type. file.Get(n) returns record n decoded
// and file.Put(n, record) encodes and writes it, through the record type's
// own codec (R::Decode, R::Encode); file-> reaches the random file itself
// (its bytes, locks, length, close). It owns the file as a unique_ptr does,
// and is empty until a file is opened into it.
//
// Get and Put hand their caller's source location on to the file, so that
// the error handler reports the statement that read or wrote the record.
#ifndef PLATFORM_RECORD_FILE_H_
#define PLATFORM_RECORD_FILE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

#include "platform/random_file.h"
#include "platform/record_layout.h"

namespace platform {

// The fields of a table encoded into a record of zero bytes, each as a
// part of the record (bytes at its position), for writing those fields
// alone.
class FieldParts {
 public:
  explicit FieldParts(int record_length) : bytes_(static_cast<size_t>(record_length), '\0') {}

  template <class R>
  void Encode(const R& record) {
    BasicFieldEncoder<Noted> fields(&bytes_, 0, Noted{&written_});
    R::Layout(fields, record);
  }
  std::vector<RecordPart> parts() const {
    std::vector<RecordPart> parts;
    for (auto [position, width] : written_) {
      parts.push_back({position, std::string_view(bytes_).substr(position - 1, width)});
    }
    return parts;
  }

 private:
  using Written = std::vector<std::pair<int, int>>;  // position, width
  struct Noted {
    Written* written;
    void operator()(int position, int width) const { written->emplace_back(position, width); }
  };

  std::string bytes_;
  Written written_;
};

template <class R>
class RecordFile {
 public:
  RecordFile() = default;
  explicit RecordFile(std::unique_ptr<RandomFile> file) : file_(std::move(file)) {}

  // Record n; a record past the end decodes from zero bytes and sets eof().
  R Get(int64_t n, std::source_location where = std::source_location::current()) {
    const std::string& bytes = file_->Get(n, where);
    if constexpr (requires { R::Decode(bytes, 0); }) {
      return R::Decode(bytes, file_->record_length());  // a layout chosen by the length
    } else {
      return R::Decode(bytes);
    }
  }
  // Record n read into *view: R itself or a view of the same record with
  // fewer fields in its Layout. Only the view's fields are decoded. A view
  // that keeps the record's bytes gets them copied once, from the file into
  // its `raw` (or into its own bytes, `data()`, for a record that is one
  // flat copy), and the file's buffer stays as it was; one that keeps none
  // has its fields read where the file keeps the record (RandomFile::View).
  template <class View>
  void GetInto(int64_t n, View* view,
               std::source_location where = std::source_location::current()) {
    if constexpr (!requires { view->data(); } && !requires { view->raw; }) {
      FieldDecoder fields(file_->View(n, where));
      View::Layout(fields, *view);
    } else if constexpr (requires { view->data(); }) {
      if (file_->record_length() == View::kLength) {
        file_->GetInto(n, view->data(), where);
      } else {
        *view = View::Decode(file_->Get(n, where));
      }
    } else {
      std::string& raw = view->raw;
      raw.resize(static_cast<size_t>(file_->record_length()));
      file_->GetInto(n, raw.data(), where);
      FieldDecoder fields(raw);
      View::Layout(fields, *view);
    }
  }

  void Put(int64_t n, const R& record,
           std::source_location where = std::source_location::current()) {
    file_->Put(n, record.Encode(), where);
  }
  // Writes only the fields of view (R or a view of the same record with
  // fewer fields in its Layout) into record n; its other bytes stay as the
  // file has them, as Get, a change of those fields and Put would leave
  // them (RandomFile::PutParts).
  template <class View>
  void PutFields(int64_t n, const View& view,
                 std::source_location where = std::source_location::current()) {
    FieldParts fields(file_->record_length());
    fields.Encode(view);
    file_->PutParts(n, fields.parts(), where);
  }

  // The bytes of the last get, as the file's buffer holds them.
  const std::string& buffer() const { return file_->buffer(); }

  // Closes the file when one was opened.
  void Close() {
    if (file_) file_->Close();
  }

  RandomFile* operator->() const { return file_.get(); }
  RandomFile& operator*() const { return *file_; }
  RandomFile* get() const { return file_.get(); }
  explicit operator bool() const { return file_ != nullptr; }
  friend bool operator==(const RecordFile& file, std::nullptr_t) { return file.file_ == nullptr; }

 private:
  std::unique_ptr<RandomFile> file_;
};

}  // namespace platform

#endif  // PLATFORM_RECORD_FILE_H_
