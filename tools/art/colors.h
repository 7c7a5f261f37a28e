#pragma once

#include <string>
#include <string_view>
#include <vector>

// The palette as the pictures see it.
namespace art {

/// The palette entries that a word of `data-variants` stands for: "fruits", "tones" or the name
/// of one entry.
std::vector<std::string> VariantsOf(std::string_view word);

/// What `{placeholder}` becomes in the picture of `variant`, which is empty for a picture without
/// variants.
std::string ValueOf(std::string_view placeholder, std::string_view variant);

/// The definitions of those of the palette's gradients that `svg` refers to.
std::string GradientsFor(std::string_view svg);

}  // namespace art
