#pragma once
// The one strict reader of numbers that every numeric environment variable of the
// program goes through.
#include <optional>
#include <string_view>

namespace Ambiente {

/// A finite decimal number written in full: optional sign, digits with a point as the
/// decimal separator, optional exponent. No blanks, no locale, no words for infinity or
/// not-a-number. Anything else gives no value.
std::optional<double> numero(std::string_view testo);

/// The variable `nome` of the process environment read by `numero`; absent when the
/// variable is not set or is not such a number.
std::optional<double> numeroDa(const char* nome);

/// A decimal integer written in full: an optional sign (none when `conSegno` is false),
/// then digits only, within a signed 64-bit integer. Anything else, an empty text or a
/// value that does not fit, gives no value.
std::optional<long long> intero(std::string_view testo, bool conSegno = true);

/// The same for an unsigned 64-bit integer: digits only, no sign.
std::optional<unsigned long long> naturale(std::string_view testo);

/// The raw text of a variable, absent when not set.
std::optional<std::string_view> testo(const char* nome);

}  // namespace Ambiente
