// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/headless/Recordings.h"

#include "platform/core/Form.h"
#include "platform/core/Raster.h"
#include "platform/core/Timer.h"
#include "platform/headless/Png.h"

#include <openssl/evp.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace recordings {

namespace {

// The first 16 hexadecimal digits of the SHA-1 of the bytes.
std::string ShortSha1(const std::string& bytes)
{
    // The buffer has room for the largest digest OpenSSL makes; SHA-1 fills 20 bytes of it and
    // sets length to that.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha1(), nullptr))
        throw std::runtime_error("SHA-1 failed");
    static constexpr char Hex[] = "0123456789abcdef";
    std::string hex;
    // Eight bytes make the 16 digits, the high half of each first: 0x3A adds "3a".
    for (unsigned int i = 0; i < 8 && i < length; ++i)
        hex += {Hex[digest[i] >> 4], Hex[digest[i] & 0xF]};
    return hex;
}

// Takes the name without its extension. Lines opens this path and PlayAgainstRecording names it
// when nothing is recorded, so the message shows where it looked.
std::filesystem::path RecordingPath(const std::string& name)
{
    return std::filesystem::path(RECORDED_PICTURES_DIR) / (name + ".txt");
}

} // namespace

std::vector<std::string> Lines(const std::string& name)
{
    // A file that does not open fails the first getline, so a missing recording comes back as no
    // lines rather than as an exception.
    std::ifstream file(RecordingPath(name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        // Stripping carriage returns and trailing spaces lets a file saved with CRLF endings
        // compare equal. Comments and blank lines go too, so element 0 is the first tick's hash.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    }
    return lines;
}

void KeepSeen(const std::string& name, const std::string& about, const std::vector<std::string>& lines)
{
    const std::filesystem::path folder(RECORDED_PICTURES_SEEN_DIR);
    std::filesystem::create_directories(folder);
    std::ofstream file(folder / (name + ".txt"), std::ios::trunc);
    file << "# " << about << '\n';
    for (const std::string& line : lines)
        file << line << '\n';
    // A stream stays failed once it has failed, so this one check also catches a file that did not
    // open.
    if (!file)
        throw std::runtime_error("cannot write " + (folder / (name + ".txt")).string());
}

std::string PictureHash(const TPicture& picture)
{
    // With the size in front, blank pictures of 2x8 and 4x4 hash differently although their pixel
    // bytes are equal.
    std::string bytes = std::to_string(picture.Width()) + 'x' + std::to_string(picture.Height());
    const std::size_t rowBytes = static_cast<std::size_t>(picture.Width()) * sizeof(TPixel);
    // Rows go in one by one, Width() pixels from each, so that anything between the end of a row
    // and the next Stride() stays out of the hash.
    for (int y = 0; y < picture.Height(); ++y)
        bytes.append(reinterpret_cast<const char*>(picture.Bits() + static_cast<std::ptrdiff_t>(y) * picture.Stride()),
                     rowBytes);
    return ShortSha1(bytes);
}

std::string PanelHash(const TPicture& picture, const TRect& panel)
{
    const TDeviceRect area = raster::ToDevice(panel, picture.Ratio());
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()) * 3);
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) {
            // The shifts work on the pixel's value, so the machine's byte order does not matter
            // here, and alpha is left out: 0xFFFF0000 gives FF 00 00.
            const TPixel pixel = picture.Pixel(x, y);
            bytes += {static_cast<char>((pixel >> 16) & 0xFF), static_cast<char>((pixel >> 8) & 0xFF),
                      static_cast<char>(pixel & 0xFF)};
        }
    return ShortSha1(bytes);
}

// Plays every tick even past a difference, so that what it leaves is a whole recording.
std::string PlayAgainstRecording(const std::string& name, const TForm& form, TTimer& timer, int ticks,
                                 const ScriptedEvents& events)
{
    const std::vector<std::string> recorded = Lines(name);
    std::vector<std::string> seen;
    std::string difference;
    for (int tick = 1; tick <= ticks; ++tick) {
        // The event runs before the timer fires, so its effect is already in this tick's picture.
        // Events numbered outside 1 to ticks do not run.
        if (const auto event = events.find(tick); event != events.end())
            event->second();
        timer.Fire();
        seen.push_back(PictureHash(form.Pixels()));
        // Tick 1 belongs to recorded[0]. The size check keeps a short recording from being read
        // past its end, and only the first difference is kept.
        if (difference.empty() && tick <= static_cast<int>(recorded.size()) && seen.back() != recorded[tick - 1]) {
            const std::filesystem::path saved =
                std::filesystem::temp_directory_path() / ("picture-tick-" + std::to_string(tick) + ".png");
            // Saved at once, since the next tick draws over the form's picture.
            WritePng(saved, form.Pixels(), {});
            difference = "the picture after tick " + std::to_string(tick) + " differs from its recording (saved as "
                         + saved.string() + ")";
        }
    }
    // Written before any return, so that a first run with nothing recorded still leaves a
    // recording to take.
    KeepSeen(name, "One hash a tick of the retained picture; written by scripts/record-pictures.sh.", seen);
    if (recorded.empty())
        return "nothing recorded at " + RecordingPath(name).string();
    // Reached with equal pictures as far as both go: 200 taken against 150 recorded is still a
    // difference.
    if (difference.empty() && seen.size() != recorded.size())
        difference = std::to_string(seen.size()) + " pictures taken, " + std::to_string(recorded.size()) + " recorded";
    return difference;
}

std::string PanelsName(double ratio)
{
    // A stream writes 1.0 as "1" and 1.25 as "1.25"; std::to_string would give "1.000000" and so
    // another file name.
    std::ostringstream name;
    name << "panels-ratio-" << ratio;
    return name.str();
}

} // namespace recordings
