// Preloaded into the exchange helper by a test: the file system cannot exchange, and the
// helper is killed between its two renames. Any other program is left alone.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dlfcn.h>

extern "C" {
extern char* program_invocation_short_name;

static bool nelloScambio() { return std::strcmp(program_invocation_short_name, "scambia") == 0; }

int renameat2(int da, const char* vecchio, int a, const char* nuovo, unsigned int flags) {
    if (nelloScambio()) {
        errno = EINVAL;
        return -1;
    }
    using Vero = int (*)(int, const char*, int, const char*, unsigned int);
    static const auto vero = reinterpret_cast<Vero>(dlsym(RTLD_NEXT, "renameat2"));
    return vero(da, vecchio, a, nuovo, flags);
}

int rename(const char* vecchio, const char* nuovo) {
    static int volte = 0;
    if (nelloScambio() && ++volte == 2) raise(SIGKILL);
    using Vero = int (*)(const char*, const char*);
    static const auto vero = reinterpret_cast<Vero>(dlsym(RTLD_NEXT, "rename"));
    return vero(vecchio, nuovo);
}
}
