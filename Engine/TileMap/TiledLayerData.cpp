/*
 * Turns the data of a tile layer into one 32-bit number per cell. CSV layers are read straight
 * from the JSON list; base64 ones go through DecodeBase64, then Inflate or DecompressZstd if a
 * compression is named, and last the joining of each four bytes. The decompressors collect their
 * result in an Output and stop soon after the expected size is passed. They do not report a wrong
 * size themselves: ReadBase64 compares the byte count for all base64 data.
 */
#include "Engine/TileMap/TiledLayerData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <zlib.h>
#include <zstd.h>

#include <array>
#include <memory>
#include <string>

#include "Engine/Content/Codec.h"

namespace Engine {
namespace {

constexpr std::size_t CellBytes = sizeof(std::uint32_t);

// Collects six bits per letter and gives off a byte whenever eight are there. "TW" holds 19 and
// 22, so `bits` becomes 1238 with 12 bits counted; shifting out the low 4 leaves 77, the letter M.
// Bits that fill no whole byte at the end are dropped.
std::string DecodeBase64(const JsonReader& data) {
    static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    bool ended = false;
    for (const char letter : data.AsString()) {
        if (letter == ' ' || letter == '\n' || letter == '\r' || letter == '\t') {
            continue;
        }
        // Padding adds no bits; after it only more padding or white space may follow.
        if (letter == '=') {
            ended = true;
            continue;
        }
        const std::size_t value = Alphabet.find(letter);
        if (value == std::string_view::npos || ended) {
            data.Fail(fmt::format("'{}' does not belong in base64 here", letter));
        }
        // Old bits fall off the top of the unsigned word, which does no harm, as at most 12 are
        // still needed.
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<char>(bits >> bitCount & 0xff));
        }
    }
    return bytes;
}

/// Output grows only as far as the input really gives, so that a few bytes claiming a vast layer cost nothing.
/// Stops once it has more than `limit` bytes, which is too many anyway.
class Output {
public:
    explicit Output(std::uint64_t limit) : _limit(limit) {}

    // Exactly the limit is not full, so the reading loops go on until the end of the data has been
    // seen.
    bool IsFull() const { return _bytes.size() > _limit; }

    /// Room for the next piece.
    std::span<char> Grow() {
        // The span points into `_bytes`, so it is valid only until the next resize. Keep has to
        // follow before the next Grow, or unfilled bytes would stay in the middle.
        const std::size_t used = _bytes.size();
        _bytes.resize(used + Chunk);
        return {_bytes.data() + used, Chunk};
    }

    /// Gives back what the last piece did not fill.
    void Keep(std::size_t unused) { _bytes.resize(_bytes.size() - unused); }

    std::string Take() { return std::move(_bytes); }

private:
    static constexpr std::size_t Chunk = std::size_t{1} << 16;

    std::uint64_t _limit;  ///< Bytes.
    std::string _bytes;
};

/// Whether `rest` begins with the four bytes that start a piece of compressed data, low byte first; the mask keeps
/// the bits that they must have.
bool StartsWith(std::string_view rest, std::uint32_t magic, std::uint32_t mask) {
    if (rest.size() < 4) {
        return false;
    }
    const auto* at = reinterpret_cast<const unsigned char*>(rest.data());
    return ((at[0] | at[1] << 8 | at[2] << 16 | static_cast<std::uint32_t>(at[3]) << 24) & mask) == magic;
}

/// Gzip data may be several members one after the other, as concatenating files makes; zlib data is one stream.
std::string Inflate(const JsonReader& layer, const std::string& input, std::uint64_t limit, bool gzip) {
    const char* const format = gzip ? "gzip" : "zlib";
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip wrapper instead of its own.
    if (inflateInit2(&stream, MAX_WBITS + (gzip ? 16 : 0)) != Z_OK) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    // zlib counts input in uInt, so a length that the cast has changed is refused rather than read
    // in part.
    if (stream.avail_in != input.size()) {
        layer.Fail("the layer's data is too long");
    }

    Output output(limit);
    while (!output.IsFull()) {
        const std::span<char> room = output.Grow();
        stream.next_out = reinterpret_cast<Bytef*>(room.data());
        stream.avail_out = static_cast<uInt>(room.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        output.Keep(stream.avail_out);
        // Input that runs out before the stream's end gives Z_BUF_ERROR here, so cut data ends in
        // an error and not in an endless loop.
        if (result != Z_OK && result != Z_STREAM_END) {
            layer.Member("data").Fail(fmt::format("the {} data is damaged or cut short ({})", format,
                                                  stream.msg ? stream.msg : zError(result)));
        }
        if (result == Z_STREAM_END && stream.avail_in == 0) {
            break;
        }
        if (result == Z_STREAM_END) {
            const std::string_view rest(input.data() + input.size() - stream.avail_in, stream.avail_in);
            if (!gzip || !StartsWith(rest, 0x8b1f, 0xffff)) {
                layer.Member("data").Fail(fmt::format("{} stray bytes follow the {} data", rest.size(), format));
            }
            // The reset keeps the input position, so the next round reads the next member and
            // appends to the same output.
            inflateReset(&stream);
        }
    }
    return output.Take();
}

/// Zstd data may be several frames one after the other, and frames that a reader skips.
std::string DecompressZstd(const JsonReader& layer, const std::string& input, std::uint64_t limit) {
    const std::unique_ptr<ZSTD_DStream, std::size_t (*)(ZSTD_DStream*)> stream(ZSTD_createDStream(), ZSTD_freeDStream);
    if (!stream) {
        throw std::bad_alloc();
    }
    ZSTD_inBuffer in{input.data(), input.size(), 0};
    Output output(limit);
    // Zero means that a frame is complete. Starting at 1 lets empty input into the loop, where it
    // is reported as cut short, and leaves a wrong first frame to the library's own error.
    std::size_t result = 1;
    while (!output.IsFull() && (result != 0 || in.pos < in.size)) {
        if (const std::string_view rest = std::string_view(input).substr(in.pos);
            result == 0 && !StartsWith(rest, 0xfd2fb528, 0xffffffff) && !StartsWith(rest, 0x184d2a50, 0xfffffff0)) {
            layer.Member("data").Fail(fmt::format("{} stray bytes follow the zstd data", rest.size()));
        }
        const std::span<char> room = output.Grow();
        ZSTD_outBuffer out{room.data(), room.size(), 0};
        result = ZSTD_decompressStream(stream.get(), &out, &in);
        output.Keep(out.size - out.pos);
        if (ZSTD_isError(result)) {
            layer.Member("data").Fail(fmt::format("the zstd data is damaged ({})", ZSTD_getErrorName(result)));
        }
        // A full piece may mean that the library still holds decoded bytes, so only unfilled room
        // with no input left proves a cut.
        if (result != 0 && in.pos == in.size && out.pos < out.size) {
            layer.Member("data").Fail("the zstd data is cut short");
        }
    }
    return output.Take();
}

std::vector<std::uint32_t> ReadBase64(const JsonReader& layer, std::int64_t width, std::int64_t height) {
    const auto cells = static_cast<std::uint64_t>(width * height);
    const std::string compression = layer.Has("compression") ? layer.Member("compression").AsString() : "";
    const std::uint64_t size = cells * CellBytes;
    std::string bytes = DecodeBase64(layer.Member("data"));
    if (compression == "zlib" || compression == "gzip") {
        bytes = Inflate(layer, bytes, size, compression == "gzip");
    } else if (compression == "zstd") {
        bytes = DecompressZstd(layer, bytes, size);
    } else if (!compression.empty()) {
        layer.Member("compression")
            .Fail(fmt::format("layers compressed with {} cannot be read; zlib, gzip and zstd can", compression));
    }
    // Also catches output that was stopped past the limit, so the count in the message may be less
    // than the whole data would give. A 3 x 2 layer needs 24 bytes.
    if (bytes.size() != size) {
        layer.Member("data").Fail(fmt::format("expected {} x {} cells, found {} bytes", width, height, bytes.size()));
    }

    std::vector<std::uint32_t> numbers(cells);
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        const auto* at = reinterpret_cast<const unsigned char*>(bytes.data() + index * CellBytes);
        // Joined byte by byte so that the host's byte order does not matter: 05 00 00 80 becomes
        // 0x80000005.
        numbers[index] = at[0] | at[1] << 8 | at[2] << 16 | static_cast<std::uint32_t>(at[3]) << 24;
    }
    return numbers;
}

}  // namespace

std::vector<std::uint32_t> ReadTiledLayerData(const JsonReader& layer, std::int64_t width, std::int64_t height) {
    const std::string encoding = layer.Has("encoding") ? layer.Member("encoding").AsString() : "csv";
    if (encoding == "base64") {
        return ReadBase64(layer, width, height);
    }
    if (encoding != "csv") {
        layer.Member("encoding").Fail(fmt::format("layers in {} cannot be read; CSV and base64 can", encoding));
    }
    const JsonReader data = layer.Member("data");
    if (std::cmp_not_equal(data.Size(), width * height)) {
        data.Fail(fmt::format("expected {} x {} cells, found {}", width, height, data.Size()));
    }
    std::vector<std::uint32_t> numbers;
    numbers.reserve(data.Size());
    data.ForEachElement([&](const JsonReader& cell) { numbers.push_back(ReadValue<std::uint32_t>(cell)); });
    return numbers;
}

}  // namespace Engine
