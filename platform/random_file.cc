#include "platform/random_file.h"

#include "platform/runtime_error.h"

namespace platform {

void OpenFileRegistry::CloseAll() {
  auto files = files_;
  for (RandomFile* file : files) file->Close();
}

RandomFile::RandomFile(std::string name, int record_length, std::unique_ptr<RecordStorage> storage,
                       std::shared_ptr<OpenFileRegistry> registry)
    : name_(std::move(name)),
      record_length_(record_length),
      storage_(std::move(storage)),
      registry_(std::move(registry)) {
  buffer_.assign(record_length_, '\0');
  if (registry_) registry_->Add(this);
}

RandomFile::~RandomFile() {
  if (registry_) registry_->Remove(this);
  try {
    Close();
  } catch (...) {
  }
}

RecordStorage& RandomFile::storage(const std::source_location& where) {
  if (!storage_) throw RunTimeError(kBadFileNumber, "Bad file number: " + name_, where);
  return *storage_;
}

const std::string& RandomFile::Get(int64_t n, std::source_location where) {
  Attempt(
      where,
      [&] {
        if (n < 1) throw RunTimeError(kBadRecordNumber, "Bad record number", where);
        size_t got = storage(where).Read((n - 1) * record_length_, buffer_.data(), record_length_);
        if (got < static_cast<size_t>(record_length_)) {
          std::fill(buffer_.begin() + got, buffer_.end(), '\0');
          eof_ = true;
        } else {
          eof_ = false;
        }
      },
      Describer(n));
  return buffer_;
}

void RandomFile::Put(int64_t n, std::string_view bytes, std::source_location where) {
  std::string record(bytes.substr(0, record_length_));
  record.resize(record_length_, '\0');
  Attempt(
      where,
      [&] {
        if (n < 1) throw RunTimeError(kBadRecordNumber, "Bad record number", where);
        storage(where).Write((n - 1) * record_length_, record.data(), record.size());
      },
      Describer(n));
}

void RandomFile::Lock(int64_t n, std::source_location where) {
  Attempt(
      where, [&] { storage(where).Lock((n - 1) * record_length_, record_length_); }, Describer(n));
}

void RandomFile::Unlock(int64_t n, std::source_location where) {
  Attempt(
      where, [&] { storage(where).Unlock((n - 1) * record_length_, record_length_); },
      Describer(n));
}

int64_t RandomFile::RecordCount() {
  return Attempt(
      std::source_location::current(),
      [&] { return storage(std::source_location::current()).Size() / record_length_; },
      Describer(0));
}

void RandomFile::Close() {
  if (storage_) {
    storage_->Close();
    storage_.reset();
  }
}

}  // namespace platform
