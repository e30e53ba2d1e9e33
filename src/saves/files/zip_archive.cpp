/*
 * Packs files into a zip archive and unpacks one, both in memory by way of libzip; nothing is
 * written to disk here. A `Source` holds the archive's bytes and an `Archive` works on top of it,
 * so the source has to live longer. Packing fills the source only when the archive is closed, and
 * the bytes are read back after that. Failures leave as a `FileError`, and the owning pointers
 * then free what libzip holds.
 */
#include "saves/files/zip_archive.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <ranges>

namespace kavit {
namespace {

// Counts the steps of a name, the file's own included.
constexpr int kDeepestEntry = 16;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The 0 leaves the bytes with the caller. libzip does not copy them, so they must outlive the
// source.
Source InMemory(const Bytes& bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// Empty if the source holds no archive.
Archive Open(const Source& source, int flags) {
  // If this fails, the source still belongs to the caller alone, so the second reference is taken
  // only on success.
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  if (archive) zip_source_keep(source.get());  // Both free it.
  return archive;
}

[[noreturn]] void FailToPack(std::string_view reason) {
  throw FileError(fmt::format("Could not make the archive: {}", reason));
}

[[noreturn]] void FailToUnpack(const Path& archive, std::string_view reason) {
  throw FileError(fmt::format("Could not unpack \"{}\": {}", archive.filename().string(), reason));
}

void AddFile(zip_t* archive, const Path& file) {
  if (!FileExists(file)) FailToPack(fmt::format("\"{}\" is gone", file.filename().string()));
  // From 0 with length -1 means the whole file. Its content is read only when the archive is
  // closed, so it has to stay in place until then.
  zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
  // Success hands the source over to the archive; after a failure it must be freed here. A second
  // file of the same bare name is such a failure, as no overwriting is asked for.
  if (source && zip_file_add(archive, file.filename().c_str(), source, ZIP_FL_ENC_GUESS) >= 0) return;
  zip_source_free(source);
  FailToPack(zip_strerror(archive));
}

Bytes ContentOf(const Source& source) {
  zip_stat_t status;
  // libzip writes no archive without entries, so packing an empty list of files ends here.
  if (zip_source_stat(source.get(), &status) != 0 || zip_source_open(source.get()) != 0) FailToPack("It is empty");
  Bytes bytes(status.size);
  const zip_int64_t count = zip_source_read(source.get(), bytes.data(), bytes.size());
  zip_source_close(source.get());
  if (count != std::ssize(bytes)) FailToPack("It is cut short");
  return bytes;
}

bool IsRegularFile(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  // The upper 16 bits hold the Unix mode. 0xA1FF gives 0xA000, a link, which is refused; 0x81A4
  // gives 0x8000, a regular file.
  const mode_t type = (attributes >> 16) & S_IFMT;  // Systems without file types leave it 0.
  return type == 0 || type == S_IFREG;
}

/// Empty unless every step of the name is a plain one, which rules out absolute paths and "..".
std::optional<Path> TargetOf(std::string_view name, Path folder) {
  int depth = 0;
  for (const auto letters : std::views::split(name, '/')) {
    const std::string_view step(letters.begin(), letters.end());
    if (step == ".") continue;
    if (!IsPlainFileName(step) || ++depth > kDeepestEntry) return {};
    folder /= step;
    // A link that is there already would lead out just as well.
    if (std::error_code absent; std::filesystem::is_symlink(folder, absent)) return {};
  }
  // A name made of "." alone has no step to write to.
  return depth > 0 ? std::optional(folder) : std::nullopt;
}

/// Counts the bytes as they come, since the size that an entry states may be a lie.
Bytes Inflate(zip_t* archive, zip_uint64_t index, size_t room, const Path& file) {
  const Entry entry(zip_fopen_index(archive, index, 0), zip_fclose);
  if (!entry) FailToUnpack(file, zip_strerror(archive));
  Bytes content;
  std::array<uint8_t, 64 * 1024> piece;
  while (const zip_int64_t count = zip_fread(entry.get(), piece.data(), piece.size())) {
    // Has to come first: a negative count also keeps the loop going, and would turn into a huge
    // number in the sum below.
    if (count < 0) FailToUnpack(file, "It is damaged");
    // Checked before the piece is added, so the content never outgrows the room: with 60 bytes
    // held and room for 100, a piece of 50 is refused.
    if (content.size() + count > room) FailToUnpack(file, "What it holds is too large");
    content.insert(content.end(), piece.begin(), piece.begin() + count);
  }
  return content;
}

}  // namespace

Bytes PackZip(std::span<const Path> files) {
  if (files.size() > kMostZipEntries) FailToPack("There are too many files");
  const Source memory = InMemory({});
  Archive archive = Open(memory, ZIP_TRUNCATE);
  if (!archive) FailToPack("There is not enough memory");
  for (const Path& file : files) AddFile(archive.get(), file);
  // A failed close leaves the archive open, so its pointer still owns it and discards it.
  if (zip_close(archive.get()) != 0) FailToPack(zip_strerror(archive.get()));
  std::ignore = archive.release();  // Closing has freed it.
  return ContentOf(memory);
}

UnpackedZip ReadZip(const Path& file) {
  // Declared before the source and the archive, which read from it, so that it is destroyed after
  // them.
  const Bytes packed = ReadFile(file, kLargestArchive);
  const Source source = InMemory(packed);
  const Archive archive = Open(source, ZIP_RDONLY);
  // libzip opens an empty file as an archive without entries, hence the second test.
  if (!archive || packed.empty()) FailToUnpack(file, "It is not a zip archive");
  const zip_uint64_t count = zip_get_num_entries(archive.get(), 0);
  if (count > kMostZipEntries) FailToUnpack(file, "It holds too many files");

  UnpackedZip unpacked;
  size_t room = kLargestArchive;
  for (zip_uint64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(archive.get(), index, 0);
    if (name && std::string_view(name).ends_with('/')) continue;  // Folders are made for the files in them.
    const auto target = name ? TargetOf(name, file.parent_path()) : std::nullopt;
    // Such an entry is only counted and the rest still unpacked, while a damaged or oversized one
    // gives up the whole archive.
    if (!target || !IsRegularFile(archive.get(), index)) {
      ++unpacked.skipped;
      continue;
    }
    unpacked.files.push_back({*target, Inflate(archive.get(), index, std::min(room, kLargestFile), file)});
    // Cannot drop below zero, as `Inflate` returns no more than the room it was given. After a
    // file of 10 MiB, 246 of the 256 are left for the rest.
    room -= unpacked.files.back().content.size();
  }
  return unpacked;
}

}  // namespace kavit
