// Errors are values: a function that can fail returns Result<T, Error>, the value on
// success or the reason why not, and the caller decides what the user sees.
// Functions returning a Result are [[nodiscard]], so no failure goes unnoticed.
#pragma once

#include <expected>

template<typename T, typename Error> using Result = std::expected<T, Error>;

using std::unexpected;
