#include "Scambio.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>

int rinomina2Sistema(const char* da, const char* a, unsigned flags) {
    return renameat2(AT_FDCWD, da, AT_FDCWD, a, flags);
}

int scambiaCartelle(const char* nuova, const char* dest, const Rinomina2& rinomina2) {
    if (rinomina2(nuova, dest, RENAME_EXCHANGE) == 0) return 0;
    const int e = errno;
    if (e != EINVAL && e != ENOSYS && e != EOPNOTSUPP) return e;
    const std::string vecchia = std::string(dest) + ".vecchia";
    if (rename(dest, vecchia.c_str()) != 0) return errno;
    if (rename(nuova, dest) != 0) {
        const int e2 = errno;
        rename(vecchia.c_str(), dest);
        return e2;
    }
    // Leave the old build where an exchange would have put it; a failure here leaves it
    // as dest.vecchia, which the clean-up removes.
    rename(vecchia.c_str(), nuova);
    return 0;
}
