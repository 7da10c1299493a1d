/*
 * Turns mono float samples into the bytes of an MP3.
 */
#pragma once

#include <span>
#include <string>

namespace helvon {

std::string EncodeMp3(std::span<const float> monoSamples, int rate);

}  // namespace helvon
