// What writing the config file needs from the operating system.
//
// The write algorithm is written once against this interface; each platform
// supplies one implementation, and tests wrap it to make any single step fail.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "settings/config_file.h"
#include "settings/native_path.h"

namespace camtune {

struct IoError {
  int code = 0;            // the system's error code; 0 when no call failed (a short write)
  std::string cause;       // UTF-8 words for the user, e.g. "access is denied"
  bool nameTaken = false;  // an exclusive create met an existing name: try another
};

// Empty when the call succeeded.
using IoResult = std::optional<IoError>;

// A file this process has just created and holds without sharing. Destroying
// it closes it if Close() has not.
class NewFile {
 public:
  virtual ~NewFile() = default;
  // written reports how many bytes reached the file, also when the call fails.
  virtual IoResult Write(std::string_view bytes, std::size_t& written) = 0;
  // Pushes the data through the system's cache onto the medium.
  virtual IoResult Flush() = 0;
  virtual IoResult Close() = 0;
  // Gives the file the permissions of the regular file existing names, if
  // there is one, so that replacing a file keeps its mode. Best effort: a file
  // system that cannot store that mode keeps the one the file was made with.
  virtual void MatchModeOf(const SystemPath& existing) = 0;
};

// What has a name the writer wanted for its temporary file.
enum class NameHolder {
  Nothing,       // the name is free now
  RunningWrite,  // the temporary file of a write still going on
  Leftover,      // a file of a write that was cut short, still there
  Folder,
  Other,         // a link, a pipe, a device: nothing a writer makes
};

// Paths are the platform's own: bytes on POSIX, UTF-16 on Windows, whatever
// they hold, never passed through a conversion that could change them.
class FileBackend {
 public:
  virtual ~FileBackend() = default;

  // The absolute form of path, resolved against the working directory. Fails
  // when that cannot be named (it was removed, or its path is too long) rather
  // than resolving against anything else.
  virtual IoResult FullPath(const SystemPath& path, SystemPath& full) = 0;

  // The text in the ANSI code page of the calling thread.
  virtual IoResult ToAnsi(std::u16string_view text, std::string& bytes) = 0;

  // Creates path, failing with nameTaken if anything already has that name.
  // Until the NewFile is destroyed, other writers can tell that it is in use
  // (RemoveStale leaves it alone).
  virtual IoResult CreateNew(const SystemPath& path, std::unique_ptr<NewFile>& file) = 0;

  // Puts the closed file from in the place of to, whether or not to exists.
  virtual IoResult Replace(const SystemPath& from, const SystemPath& to) = 0;

  // Best effort: used only to clean up after a failure already reported.
  virtual void Remove(const SystemPath& path) = 0;

  // Removes path if it is a file left behind by a writer that no longer runs;
  // a file another writer is still writing stays.
  virtual void RemoveStale(const SystemPath& path) = 0;

  // What has that name, telling another writer's file from a leftover by the
  // same rule as RemoveStale.
  virtual NameHolder HolderOf(const SystemPath& path) = 0;

  // Sleeps for about that long: how a writer waits for other writes to end.
  virtual void Pause(std::chrono::milliseconds length) = 0;
};

std::unique_ptr<FileBackend> MakeSystemFileBackend();

#ifndef _WIN32
// The system's backend for files in one folder, open as the descriptor folder
// (not owned; it must outlive the backend). Paths given to it are folderPath
// and a name; each call goes through the descriptor, so the file lands in the
// folder that was opened even if folderPath names another one by then.
std::unique_ptr<FileBackend> MakeFolderFileBackend(int folder, SystemPath folderPath);
#endif

// Passes every call on to the file it wraps; a wrapper overrides only the
// steps it changes.
class ForwardingNewFile : public NewFile {
 public:
  explicit ForwardingNewFile(std::unique_ptr<NewFile> inner) : inner_(std::move(inner)) {}

  IoResult Write(std::string_view bytes, std::size_t& written) override {
    return inner_->Write(bytes, written);
  }
  IoResult Flush() override { return inner_->Flush(); }
  IoResult Close() override { return inner_->Close(); }
  void MatchModeOf(const SystemPath& existing) override { inner_->MatchModeOf(existing); }

 private:
  std::unique_ptr<NewFile> inner_;
};

// Passes every call on to the backend it wraps; a wrapper (the command line's
// clean-up on interruption, the tests' injected faults) overrides only the
// steps it changes and calls inner() for the rest.
class ForwardingFileBackend : public FileBackend {
 public:
  explicit ForwardingFileBackend(std::unique_ptr<FileBackend> inner) : inner_(std::move(inner)) {}

  IoResult FullPath(const SystemPath& path, SystemPath& full) override {
    return inner_->FullPath(path, full);
  }
  IoResult ToAnsi(std::u16string_view text, std::string& bytes) override {
    return inner_->ToAnsi(text, bytes);
  }
  IoResult CreateNew(const SystemPath& path, std::unique_ptr<NewFile>& file) override {
    return inner_->CreateNew(path, file);
  }
  IoResult Replace(const SystemPath& from, const SystemPath& to) override {
    return inner_->Replace(from, to);
  }
  void Remove(const SystemPath& path) override { inner_->Remove(path); }
  void RemoveStale(const SystemPath& path) override { inner_->RemoveStale(path); }
  NameHolder HolderOf(const SystemPath& path) override { return inner_->HolderOf(path); }
  void Pause(std::chrono::milliseconds length) override { inner_->Pause(length); }

 protected:
  FileBackend& inner() { return *inner_; }

 private:
  std::unique_ptr<FileBackend> inner_;
};

}  // namespace camtune
