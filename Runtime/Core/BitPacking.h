#pragma once

#include <cstdint>

namespace Zorvane {

/// Packs flags, small integers and fixed-point numbers into one integer, from the low bits upward.
template <class T>
class IBitEncoder {
public:
    virtual ~IBitEncoder() = default;

    virtual T Value() const = 0;
    virtual IBitEncoder& Push(bool flag) = 0;

    /// The value is not masked: one that does not fit `size` bits, or is negative, spills into the bits above.
    virtual IBitEncoder& Push(int value, int size) = 0;
    virtual IBitEncoder& Push(std::int64_t value, int size) = 0;

    /// Keeps `precision` decimal places.
    virtual IBitEncoder& Push(float value, int precision, int size) = 0;
};

/// Takes values out in the order in which they were pushed. They come back without a sign.
class IBitDecoder {
public:
    virtual ~IBitDecoder() = default;

    virtual bool PopBoolean() = 0;
    virtual int PopInt(int size) = 0;
    virtual float PopFloat(int precision, int size) = 0;
};

/// Positions wrap around at the width of `T`.
template <class T>
class BitEncoder final : public IBitEncoder<T> {
public:
    explicit BitEncoder(int position = 0) : _position(position) {}

    T Value() const override { return _value; }
    void SetValue(T value) { _value = value; }

    BitEncoder& Push(bool flag) override;
    BitEncoder& Push(int value, int size) override;
    BitEncoder& Push(std::int64_t value, int size) override;
    BitEncoder& Push(float value, int precision, int size) override;

private:
    unsigned _position;  ///< Bits written so far.
    T _value = 0;
};

/// Sizes wrap around at the width of `T`, so a pop of the full width reads nothing.
template <class T>
class BitDecoder final : public IBitDecoder {
public:
    explicit BitDecoder(T value) : _value(value) {}

    bool PopBoolean() override;
    int PopInt(int size) override;
    float PopFloat(int precision, int size) override;

private:
    T PopBits(int size);

    T _value;
};

using IntBitEncoder = BitEncoder<std::int32_t>;
using LongBitEncoder = BitEncoder<std::int64_t>;
using IntBitDecoder = BitDecoder<std::int32_t>;
using LongBitDecoder = BitDecoder<std::int64_t>;

}  // namespace Zorvane
