/*
 * Decodes sound files into float samples held in memory, and encodes such clips as MP3. A request
 * by name goes through a shared library, which decodes all takes of a sound the first time and
 * keeps them. The decoder reads from a byte buffer through callbacks. A file it refuses gives a
 * null clip, and a failed encoding gives an empty vector.
 */
#include "engine/audio/audio_clip.h"

#include <lame/lame.h>
#include <sndfile.h>

#include <cstring>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/math/vec.h"
#include "engine/platform/files.h"
#include "engine/scene/services.h"

namespace kavit {
namespace {

constexpr int kLowestRate = 4000, kHighestRate = 192000;
// Counted over both channels: 57,600,000 samples are ten minutes of stereo at 48000 Hz, or twenty
// of mono.
constexpr size_t kMostSamples = size_t{600} * 48000 * 2;

/// Lets the decoder read from memory.
struct Cursor {
  std::span<const uint8_t> bytes;
  sf_count_t at = 0;

  static Cursor& Of(void* self) { return *static_cast<Cursor*>(self); }
  static sf_count_t Size(void* self) { return sf_count_t(Of(self).bytes.size()); }
  static sf_count_t Tell(void* self) { return Of(self).at; }
  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
    // The target is held between 0 and the size, which `Read` relies on for its copy. With 100
    // bytes and the cursor at 90, seeking 20 onwards stops at 100.
    return Of(self).at = base + Clamp(offset, -base, Size(self) - base);
  }
  static sf_count_t Read(void* into, sf_count_t count, void* self) {
    count = Clamp(count, 0, Size(self) - Tell(self));
    if (count > 0) std::memcpy(into, Of(self).bytes.data() + Tell(self), size_t(count));
    Of(self).at += count;
    return count;
  }
};

const Clips& Takes(std::string_view name) {
  auto& library = Service<ClipLibrary>().takes;
  if (const auto found = library.find(name); found != library.end()) return found->second;
  // The entry is made even if no file is found, so a missing sound is looked for, and its error
  // logged, only once.
  Clips& takes = library[std::string(name)];
  // The first take has no number; with one take stored the next file is `name.2.wav`, then
  // `name.3.wav`, until one is missing. A take that fails to decode is stored as null and still
  // counts, so the numbering moves on.
  for (Path file = AssetPath(fmt::format("sounds/{}.wav", name)); FileExists(file);
       file = AssetPath(fmt::format("sounds/{}.{}.wav", name, takes.size() + 1)))
    takes.push_back(DecodeClip(ReadFile(file), std::string(name)));
  if (takes.empty()) Log::Error("There is no sound \"{}\"", name);
  return takes;
}

}  // namespace

ClipPtr LoadClip(std::string_view name) {
  const Clips& takes = Takes(name);
  return takes.empty() ? nullptr : takes.front();
}

Clips LoadTakes(std::string_view name) { return Takes(name); }

ClipPtr DecodeClip(std::span<const uint8_t> file, std::string name) {
  const auto refuse = [&](std::string_view why) {
    Log::Warning("The sound \"{}\" {}", name, why);
    return nullptr;
  };
  // Declared before the decoder's handle, so that it outlives it: the handle keeps a pointer to it
  // until it is closed.
  Cursor cursor{file};
  SF_VIRTUAL_IO io{Cursor::Size, Cursor::Seek, Cursor::Read, nullptr, Cursor::Tell};
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open_virtual(&io, SFM_READ, &info, &cursor), sf_close);
  if (!sound) return refuse("cannot be decoded");
  if (info.channels < 1 || info.channels > 2 || info.samplerate < kLowestRate || info.samplerate > kHighestRate)
    return refuse("is not mono or stereo at a usual rate");

  // The length in the header is not to be trusted.
  AudioClip clip{name, info.channels, info.samplerate, {}};
  // The size is a multiple of both 1 and 2, as the library wants whole frames for each read.
  float block[8192];
  while (const sf_count_t count = std::max<sf_count_t>(sf_read_float(sound.get(), block, std::size(block)), 0)) {
    // Tested before the block is added, so a clip can exceed the limit by one block at most.
    if (clip.samples.size() > kMostSamples) return refuse("is too long");
    clip.samples.insert(clip.samples.end(), block, block + count);
  }
  if (clip.Frames() == 0) return refuse("is empty");
  clip.samples.shrink_to_fit();  // Growing by blocks leaves up to as much room again, for as long as the game runs.
  // Files that store floats can hold values outside -1 to 1, or none that are finite.
  for (float& sample : clip.samples) sample = IsFinite(sample) ? Clamp(sample, -1, 1) : 0;
  return std::make_shared<const AudioClip>(std::move(clip));
}

std::vector<uint8_t> EncodeMp3(const AudioClip& clip, int kilobitsPerSecond) {
  const std::unique_ptr<lame_global_flags, int (*)(lame_t)> lame(lame_init(), lame_close);
  lame_set_num_channels(lame.get(), clip.channels);
  lame_set_in_samplerate(lame.get(), clip.sampleRate);
  lame_set_brate(lame.get(), kilobitsPerSecond);
  if (clip.Frames() == 0 || lame_init_params(lame.get()) < 0) return {};

  constexpr int kFlushRoom = 7200;
  const int frames = int(clip.Frames());
  const float* samples = clip.samples.data();
  // Room for the encoder's worst case plus the nominal bit rate, at 125 bytes a second for each
  // kilobit. One second of 48000 frames at 128 kilobits gets 60000 + 16000 + 14400 = 90400 bytes.
  std::vector<uint8_t> mp3(size_t(frames) * 5 / 4 + size_t(clip.Length() * 125 * float(kilobitsPerSecond)) +
                           size_t{2} * kFlushRoom);
  const int room = int(mp3.size());
  const int body = clip.channels == 2
                       ? lame_encode_buffer_interleaved_ieee_float(lame.get(), samples, frames, mp3.data(), room)
                       : lame_encode_buffer_ieee_float(lame.get(), samples, samples, frames, mp3.data(), room);
  // A negative result is an error code, not a length, so it must not be used as an offset into the
  // buffer.
  const int tail = body < 0 ? -1 : lame_encode_flush(lame.get(), mp3.data() + body, room - body);
  if (tail < 0) return {};
  mp3.resize(size_t(body) + size_t(tail));
  // This first frame tells a decoder how much silence the encoder added, so that a shot starts on time.
  lame_get_lametag_frame(lame.get(), mp3.data(), mp3.size());
  return mp3;
}

}  // namespace kavit
