#include "Runtime/Core/BitPacking.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "Engine/Core/Math.h"

namespace Zorvane {
namespace {

template <class T>
using Bits = std::make_unsigned_t<T>;

template <class T>
constexpr unsigned Width = std::numeric_limits<Bits<T>>::digits;

float ScaleOf(int precision) {
    return std::pow(10.0f, static_cast<float>(precision));
}

}  // namespace

template <class T>
BitEncoder<T>& BitEncoder<T>::Push(bool flag) {
    return Push(flag ? 1 : 0, 1);
}

template <class T>
BitEncoder<T>& BitEncoder<T>::Push(int value, int size) {
    return Push(std::int64_t{value}, size);
}

template <class T>
BitEncoder<T>& BitEncoder<T>::Push(std::int64_t value, int size) {
    _value |= static_cast<T>(static_cast<Bits<T>>(value) << (_position % Width<T>));
    _position += size;
    return *this;
}

template <class T>
BitEncoder<T>& BitEncoder<T>::Push(float value, int precision, int size) {
    const float scaled = value * ScaleOf(precision);
    return Push(std::isinf(scaled) ? std::numeric_limits<int>::min() : Engine::Math::TruncateToInt(scaled), size);
}

template <class T>
bool BitDecoder<T>::PopBoolean() {
    return PopBits(1) != 0;
}

template <class T>
int BitDecoder<T>::PopInt(int size) {
    return static_cast<int>(PopBits(size));
}

template <class T>
float BitDecoder<T>::PopFloat(int precision, int size) {
    return static_cast<float>(PopBits(size)) / ScaleOf(precision);
}

template <class T>
T BitDecoder<T>::PopBits(int size) {
    const unsigned shift = static_cast<unsigned>(size) % Width<T>;
    const T bits = _value & static_cast<T>((Bits<T>{1} << shift) - 1);
    _value >>= shift;
    return bits;
}

template class BitEncoder<std::int32_t>;
template class BitEncoder<std::int64_t>;
template class BitDecoder<std::int32_t>;
template class BitDecoder<std::int64_t>;

}  // namespace Zorvane
