// Errors are values: a function that can fail returns Result<T>, the value on success
// or the Error that says why not, and the caller decides what the user sees.
// Functions returning a Result are [[nodiscard]], so no failure goes unnoticed. What
// fails inside a layer for reasons no user is told of returns std::expected with an
// error of its own.
#pragma once

#include "error.h"

#include <expected>

template<typename T> using Result = std::expected<T, Error>;

using std::unexpected;
