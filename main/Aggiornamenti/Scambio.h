#pragma once
// The exchange of the staging copy with the install folder.
#include <functional>

/// renameat2's shape, so a test can make it fail.
using Rinomina2 = std::function<int(const char* da, const char* a, unsigned flags)>;

/// Exchanges the folders `nuova` and `dest` (same parent). Where the file system cannot
/// exchange, renames dest → dest.vecchia, nuova → dest (and back on failure), then
/// dest.vecchia → nuova; either way the old build ends at `nuova`. 0 on success, else errno.
int scambiaCartelle(const char* nuova, const char* dest, const Rinomina2& rinomina2);

/// The system's renameat2 in the current directory.
int rinomina2Sistema(const char* da, const char* a, unsigned flags);
