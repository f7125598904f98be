/*
 * Converts screen lengths through one shared density, and text to and from bytes. SetScreenDpi
 * must come before any of the length conversions.
 */
#include "framework/mallow/utility/converter.h"

#include "engine/platform/utf8.h"
#include "framework/mallow/mallow_exception.h"

namespace tallygrid::mallow::Utility::Converter {
namespace {

// Zero stands for not set; a negative density is refused as well.
float screenDpi = 0;

float RequiredDpi() {
    if (screenDpi <= 0) throw MallowException("You must set screen DPI first.");
    return screenDpi;
}

}  // namespace

float ScreenDpi() {
    return screenDpi;
}

void SetScreenDpi(float dotsPerInch) {
    screenDpi = dotsPerInch;
}

float GetCentimetersFromPixels(float pixels) {
    // At 254 dots per inch, 100 pixels are 100 * 2.54 / 254 = 1 centimeter.
    return pixels * InchesToCentimeters / RequiredDpi();
}

float GetPixelsFromCentimeters(float centimeters) {
    return centimeters * CentimetersToInches * RequiredDpi();
}

float GetInchesFromPixels(float pixels) {
    return pixels / RequiredDpi();
}

float GetPixelsFromInches(float inches) {
    return inches * RequiredDpi();
}

Bytes GetBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string GetString(ByteView bytes) {
    // Decoding and encoding again replaces malformed bytes, so the result can differ from the
    // input in content and length.
    return utf8::Encode(utf8::Decode(std::string(bytes.begin(), bytes.end())));
}

}  // namespace tallygrid::mallow::Utility::Converter
