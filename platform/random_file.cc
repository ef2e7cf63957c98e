/*
 * Turns record numbers, counted from 1, into byte offsets and passes reads, writes and locks on to
 * the RecordStorage that each RandomFile owns. Record operations check the number before they ask
 * storage() for that object, so a bad number is reported even when the file is closed. Get, and
 * View when the storage keeps no copy, end in GetInto, which settles the end-of-file flag. Close,
 * the destructor and CloseAll share CloseStorage, and a null storage_ is what marks a file as
 * closed.
 */
#include "platform/random_file.h"

#include <algorithm>
#include <optional>

#include "platform/runtime_error.h"

namespace platform {

void RecordStorage::WriteParts(int64_t offset, size_t length, std::span<const RecordPart> parts) {
  std::string record(length, '\0');
  Read(offset, record.data(), length);  // zero bytes past the end
  for (const RecordPart& part : parts) {
    // Positions count from 1: a part of 2 bytes at position 3 replaces indexes 2 and 3.
    record.replace(static_cast<size_t>(part.position - 1), part.bytes.size(), part.bytes);
  }
  Write(offset, record.data(), length);
}

namespace {

// The first error number a destructor had to swallow; 0 means none.
int unreported_failure = 0;

void CheckRecordNumber(int64_t n, const std::source_location& where) {
  if (n < 1) throw RunTimeError(kBadRecordNumber, "Bad record number", where);
}

}  // namespace

void OpenFileRegistry::CloseAll() {
  auto files = files_;
  std::optional<RunTimeError> failure;
  // Flushing every file before closing one lets a refused lock (70) leave them all open. Closed
  // files stay registered until destroyed, hence the null check.
  for (RandomFile* file : files) {
    try {
      if (file->storage_) file->storage_->Flush();
    } catch (const RunTimeError& error) {
      if (error.code() == kPermissionDenied) throw;
      // Only the first failure is kept; the remaining files are still flushed and closed.
      if (!failure) failure = error;
    }
  }
  for (RandomFile* file : files) {
    try {
      file->CloseStorage();
    } catch (const RunTimeError& error) {
      if (!failure) failure = error;
    }
  }
  if (failure) throw *failure;
}

RandomFile::RandomFile(std::string name, int record_length, std::unique_ptr<RecordStorage> storage,
                       std::shared_ptr<OpenFileRegistry> registry)
    : name_(std::move(name)),
      record_length_(record_length),
      storage_(std::move(storage)),
      registry_(std::move(registry)) {
  // GetInto writes record_length_ bytes straight into this buffer for Get, so its size must not
  // shrink.
  buffer_.assign(record_length_, '\0');
  if (registry_) registry_->Add(this);
}

RandomFile::~RandomFile() {
  // The registry holds plain pointers, so this one must go before the object does.
  if (registry_) registry_->Remove(this);
  try {
    CloseStorage();
  } catch (const RunTimeError& error) {
    // An exception leaving a destructor would end the program, so the number is kept for
    // TakeUnreportedFailure.
    if (unreported_failure == 0) unreported_failure = error.code();
  } catch (...) {
  }
  // A storage still open (a lock elsewhere stopped its held puts) goes
  // with the file; its destructor closes it.
}

int RandomFile::TakeUnreportedFailure() {
  int code = unreported_failure;
  unreported_failure = 0;
  return code;
}

RecordStorage& RandomFile::storage(const std::source_location& where) {
  if (!storage_) throw RunTimeError(kBadFileNumber, "Bad file number: " + name_, where);
  return *storage_;
}

const std::string& RandomFile::Get(int64_t n, std::source_location where) {
  GetInto(n, buffer_.data(), where);
  return buffer_;
}

std::string_view RandomFile::View(int64_t n, std::source_location where) {
  const char* kept = Attempt(where, [&] {
    CheckRecordNumber(n, where);
    return storage(where).View((n - 1) * record_length_, static_cast<size_t>(record_length_));
  }, Describer(n));
  // Get sets eof_ itself on this path and overwrites the buffer, which a kept view leaves alone.
  if (kept == nullptr) return Get(n, where);
  eof_ = false;  // the storage keeps only whole records inside the file
  return std::string_view(kept, static_cast<size_t>(record_length_));
}

void RandomFile::GetInto(int64_t n, char* into, std::source_location where) {
  Attempt(where, [&] {
    CheckRecordNumber(n, where);
    size_t length = static_cast<size_t>(record_length_);
    size_t got = storage(where).Read((n - 1) * record_length_, into, length);
    // With 8-byte records in a 10-byte file, record 2 starts at offset 8 and yields 2 bytes; the
    // other 6 become zero and eof_ is set.
    if (got < length) std::fill(into + got, into + length, '\0');
    eof_ = got < length;
  }, Describer(n));
}

void RandomFile::Put(int64_t n, std::string_view bytes, std::source_location where) {
  // A record of the file's length is written from where it lies.
  std::string sized;
  if (bytes.size() != static_cast<size_t>(record_length_)) {
    sized.assign(bytes.substr(0, record_length_));
    sized.resize(record_length_, '\0');
    // The view now points into sized, which is declared outside the block so that it lives until
    // the write.
    bytes = sized;
  }
  Attempt(where, [&] {
    CheckRecordNumber(n, where);
    storage(where).Write((n - 1) * record_length_, bytes.data(), bytes.size());
  }, Describer(n));
}

void RandomFile::PutParts(int64_t n, std::span<const RecordPart> parts,
                          std::source_location where) {
  Attempt(where, [&] {
    CheckRecordNumber(n, where);
    storage(where).WriteParts((n - 1) * record_length_, static_cast<size_t>(record_length_),
                              parts);
  }, Describer(n));
}

void RandomFile::Lock(int64_t n, std::source_location where) {
  Attempt(where, [&] {
    CheckRecordNumber(n, where);
    storage(where).Lock((n - 1) * record_length_, record_length_);
  }, Describer(n));
}

void RandomFile::Unlock(int64_t n, std::source_location where) {
  Attempt(where, [&] {
    CheckRecordNumber(n, where);
    storage(where).Unlock((n - 1) * record_length_, record_length_);
  }, Describer(n));
}

bool RandomFile::TryLock(int64_t n, std::source_location where) {
  return Attempt(where, [&] {
    CheckRecordNumber(n, where);
    // Caught inside Attempt, so a refused lock becomes a plain false; other errors go on to
    // Attempt.
    try {
      storage(where).Lock((n - 1) * record_length_, record_length_);
      return true;
    } catch (const RunTimeError& error) {
      if (error.code() != kPermissionDenied) throw;
      return false;
    }
  }, Describer(n));
}

void RandomFile::Flush(std::source_location where) {
  Attempt(where, [&] { storage(where).Flush(); }, Describer(0));
}

void RandomFile::Sync(std::source_location where) {
  Attempt(where, [&] { storage(where).Sync(); }, Describer(0));
}

void RandomFile::KeepOutOfJournal(std::source_location where) {
  Attempt(where, [&] { storage(where).KeepOutOfJournal(); });
}

int64_t RandomFile::RecordCount(std::source_location where) {
  // Division drops a short last record: 10 bytes of 8-byte records count as 1.
  return Attempt(where, [&] { return storage(where).Size() / record_length_; }, Describer(0));
}

void RandomFile::Close(std::source_location where) {
  Attempt(where, [&] { CloseStorage(); }, Describer(0));
}

void RandomFile::CloseStorage() {
  // Makes a second close harmless.
  if (!storage_) return;
  try {
    storage_->Close();
  } catch (const RunTimeError& error) {
    // Held puts that a lock elsewhere stopped stay for the retry.
    if (error.code() != kPermissionDenied) storage_.reset();
    throw;
  }
  storage_.reset();
}

}  // namespace platform
